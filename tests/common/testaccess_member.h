// One accessor per private member for the tests' access structs: the member
// of the same name of an object given by reference, pointer or unique_ptr,
// const where the object is const.
#ifndef TESTACCESS_MEMBER_H
#define TESTACCESS_MEMBER_H

#include <memory>
#include <utility>

namespace TestAccessDetail {
template <class T>
T &Deref(T &d)
{
    return d;
}
template <class T>
T &Deref(T *d)
{
    return *d;
}
template <class T>
T &Deref(std::unique_ptr<T> &d)
{
    return *d;
}
template <class T>
T &Deref(const std::unique_ptr<T> &d)
{
    return *d;
}
} // namespace TestAccessDetail

#define TAV_TEST_MEMBER(member)                                                                                        \
    template <class D>                                                                                                 \
    static auto &member(D &&d)                                                                                         \
    {                                                                                                                  \
        return TestAccessDetail::Deref(d).member;                                                                      \
    }

// The member of the same name of a part the object holds or hands out
// (`via`: a member pointer such as `m_pSharpen`, or a call such as
// `Style()`), for state that lives in one of its parts.
#define TAV_TEST_MEMBER_VIA(via, member)                                                                               \
    template <class D>                                                                                                 \
    static auto &member(D &&d)                                                                                         \
    {                                                                                                                  \
        return TestAccessDetail::Deref(TestAccessDetail::Deref(d).via).member;                                         \
    }

// A call of the method of the same name on such a part, for a handler or a
// helper the part keeps private.
#define TAV_TEST_CALL_VIA(via, method)                                                                                 \
    template <class D, class... A>                                                                                     \
    static decltype(auto) method(D &&d, A &&...a)                                                                      \
    {                                                                                                                  \
        return TestAccessDetail::Deref(TestAccessDetail::Deref(d).via).method(std::forward<A>(a)...);                  \
    }

// A call of the object's private method (a slot, a helper) of the same name.
#define TAV_TEST_CALL(method)                                                                                          \
    template <class D, class... A>                                                                                     \
    static decltype(auto) method(D &&d, A &&...a)                                                                      \
    {                                                                                                                  \
        return TestAccessDetail::Deref(d).method(std::forward<A>(a)...);                                               \
    }

// A call of a class's private static function of the same name.
#define TAV_TEST_STATIC_CALL(cls, function)                                                                            \
    template <class... A>                                                                                              \
    static decltype(auto) function(A &&...a)                                                                           \
    {                                                                                                                  \
        return cls::function(std::forward<A>(a)...);                                                                   \
    }

#endif
