#pragma once

// Keeping a date in the settings store as the bytes of its stream form.

class CCmnDate;
class CCmnPersistExchange;

// Stores the date, or loads it, falling back to the default when the stored
// bytes are missing or not a date.
void CmnPersistExchangeDateBinary(CCmnDate& date, CCmnPersistExchange const& exchange, CCmnDate const& defaultDate);
