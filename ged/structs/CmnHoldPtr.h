#pragma once

// Owns at most one object: a GEDCOM line that may occur once and may be
// absent, an optional substructure or list. Copies are deep.
template <class T>
class TCmnHoldPtr
{
public:
    TCmnHoldPtr() : m_pObject(nullptr) {}
    TCmnHoldPtr(TCmnHoldPtr const& other) : m_pObject(other.m_pObject ? new T(*other.m_pObject) : nullptr) {}
    // A holder made from a temporary takes its object over.
    TCmnHoldPtr(TCmnHoldPtr&& other) noexcept : m_pObject(other.m_pObject) { other.m_pObject = nullptr; }
    ~TCmnHoldPtr() { delete m_pObject; }

    TCmnHoldPtr& operator=(TCmnHoldPtr const& other)
    {
        // The copy is made first, so assigning a holder to itself keeps its object.
        T* pCopy = other.m_pObject ? new T(*other.m_pObject) : nullptr;
        T* pOld = m_pObject;
        m_pObject = pCopy;
        delete pOld;
        return *this;
    }

    // Takes ownership of the object (which may be null) and frees the one held before.
    TCmnHoldPtr& Hold(T* pObject)
    {
        if (pObject != m_pObject) {
            delete m_pObject;
            m_pObject = pObject;
        }
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    bool isNull() const { return !m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    T* m_pObject;
};
