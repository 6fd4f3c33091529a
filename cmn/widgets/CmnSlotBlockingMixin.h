#pragma once

// Second base of the framework's widgets, panels and controls. Code that sets
// controls from a record raises the count around the change; the framework's
// slots return at once while it is above 0, so those changes are not taken
// for the user's.
class CCmnSlotBlockingMixin
{
public:
    bool AreSlotsBlocked() const { return m_nSlotBlockingCount > 0; }
    void BlockSlots() { ++m_nSlotBlockingCount; }
    void UnblockSlots() { --m_nSlotBlockingCount; }

    int m_nSlotBlockingCount = 0;
};

// Raises a mixin's count for the life of one scope; scopes nest.
class CCmnSlotBlocker
{
public:
    explicit CCmnSlotBlocker(CCmnSlotBlockingMixin* pMixin) : m_pMixin(pMixin) { m_pMixin->BlockSlots(); }
    ~CCmnSlotBlocker() { m_pMixin->UnblockSlots(); }
    CCmnSlotBlocker(CCmnSlotBlocker const&) = delete;
    CCmnSlotBlocker& operator=(CCmnSlotBlocker const&) = delete;

private:
    CCmnSlotBlockingMixin* m_pMixin;
};
