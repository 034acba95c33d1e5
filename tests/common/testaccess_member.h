// One accessor per private member for the tests' access structs: the member
// of the same name of an object given by reference, pointer or unique_ptr,
// const where the object is const.
#ifndef TESTACCESS_MEMBER_H
#define TESTACCESS_MEMBER_H

#include <memory>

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

#endif
