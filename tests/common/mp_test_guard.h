#pragma once
// Scoped setting guards for tests: a guard sets a value for its lifetime and
// puts back the value the setting had before, so a test never leaks a changed
// setting into the next one (or depends on a hard-coded "default").

#include <functional>
#include <type_traits>
#include <utility>

namespace mptest {

// A setting reached through a getter and a setter known at compile time:
//   mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount> threads(1);
template <auto Get, auto Set>
class SettingGuard {
public:
    using Value = std::decay_t<decltype(Get())>;

    explicit SettingGuard(Value v) : old_(Get()) { Set(v); }
    ~SettingGuard() { Set(old_); }
    SettingGuard(const SettingGuard &) = delete;
    SettingGuard &operator=(const SettingGuard &) = delete;

    const Value &previous() const { return old_; }

private:
    Value old_;
};

// Any other setting: the getter and the setter are given at run time (a
// setting with several parts, a hook, a plain global).
template <class T>
class ScopedSetting {
public:
    ScopedSetting(const std::function<T()> &get, std::function<void(const T &)> set, const T &v)
        : set_(std::move(set)), old_(get())
    {
        set_(v);
    }
    ~ScopedSetting() { set_(old_); }
    ScopedSetting(const ScopedSetting &) = delete;
    ScopedSetting &operator=(const ScopedSetting &) = delete;

    const T &previous() const { return old_; }

private:
    std::function<void(const T &)> set_;
    T old_;
};

// A plain variable: assigned for the guard's lifetime, then given back its
// previous value.
template <class T>
class ScopedValue {
public:
    ScopedValue(T &var, const T &v) : var_(var), old_(var) { var_ = v; }
    explicit ScopedValue(T &var) : var_(var), old_(var) {}
    ~ScopedValue() { var_ = old_; }
    ScopedValue(const ScopedValue &) = delete;
    ScopedValue &operator=(const ScopedValue &) = delete;

private:
    T &var_;
    T old_;
};

} // namespace mptest
