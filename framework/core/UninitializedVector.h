#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

// An allocator whose vectors, when they grow by resize without a value,
// leave new elements of a trivial type unwritten: a vector about to be
// filled whole (a million rows moved into their new order) then costs no
// pass of zeros through memory beforehand. Elements given a value are
// made as usual.
template <class T>
class UninitializedAllocator : public std::allocator<T>
{
public:
    // The value type comes from std::allocator, and the vector's traits
    // rebind the template to other element types.
    UninitializedAllocator() = default;
    template <class U>
    explicit UninitializedAllocator(const UninitializedAllocator<U>& /*other*/) noexcept
    {
    }

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

template <class T>
using UninitializedVector = std::vector<T, UninitializedAllocator<T>>;

} // namespace framework
