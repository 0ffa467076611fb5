#pragma once

#include <atomic>
#include <utility>

namespace NS_TA
{

/// Base of objects that several threads hold by count. Only one with the created flag deletes itself; any other
/// is its owner's to destroy, once the count is back at 0.
class chObject
{
public:
    chObject() = default;
    chObject(const chObject&) = delete;
    chObject& operator=(const chObject&) = delete;
    virtual ~chObject();

    /// Both give the new count, and may be called on any thread.
    int AddRef();
    int Release();
    int DestroyObject() { return Release(); }

    void SetCreatFlag(bool bCreated) { m_bCreated = bCreated; }

private:
    std::atomic<int> m_nReferCount = 0;
    std::atomic<bool> m_bCreated = false;
};

/// A new object with one reference, the caller's, that deletes itself on its last Release().
template <class T, class... Args>
T* CreateObject(Args&&... args)
{
    T* pObject = new T(std::forward<Args>(args)...);
    pObject->AddRef();
    pObject->SetCreatFlag(true);
    return pObject;
}

/// Holds a reference of its own for as long as it lives.
template <class T>
class chReferObjectT
{
public:
    explicit chReferObjectT(T* pObject = nullptr) : m_pObject(pObject)
    {
        if (m_pObject != nullptr)
            m_pObject->AddRef();
    }
    chReferObjectT(const chReferObjectT& other) : chReferObjectT(other.m_pObject) {}
    chReferObjectT(chReferObjectT&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    chReferObjectT& operator=(chReferObjectT other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }
    ~chReferObjectT()
    {
        if (m_pObject != nullptr)
            m_pObject->Release();
    }

    /// Takes over the reference that a create function gave, in place of adding one.
    static chReferObjectT Adopt(T* pObject)
    {
        chReferObjectT holder;
        holder.m_pObject = pObject;
        return holder;
    }

    T* data() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

private:
    T* m_pObject;
};

using chReferObject = chReferObjectT<chObject>;

} // namespace NS_TA
