#pragma once

// The advanced miscellaneous settings. There are none yet, but the record
// travels and persists like the others so that its group stays reserved.

class CCmnPersistExchange;

class CMiscAdvSettings
{
public:
    void PersistExchange(CCmnPersistExchange const&, CMiscAdvSettings const*) {}
};
