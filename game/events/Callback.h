#pragma once
// A bus listener: a target object and one of its methods, or a plain function object.
//
//   Ostra::Event<LevelStarted>::AddListener({this, &GameManager::OnLevelStarted});
//   Ostra::Event<LevelStarted>::RemoveListener({this, &GameManager::OnLevelStarted});
//
// Two callbacks are equal when they have the same target and the same method, so a subscriber
// builds a fresh callback to unsubscribe. A function object is its own target: it equals only
// copies of the callback that was made from it.
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Ostra {

template <class Arg>
class Callback {
public:
    // An absent callback: adding or removing it changes nothing.
    Callback() = default;

    template <class C, class M>
        requires std::derived_from<C, M>
    Callback(C* target, void (M::*method)(const Arg&)) {
        if (target && method) Bind<M, decltype(method)>(static_cast<M*>(target), method);
    }

    template <class C, class M>
        requires std::derived_from<C, M>
    Callback(const C* target, void (M::*method)(const Arg&) const) {
        if (target && method) Bind<const M, decltype(method)>(static_cast<const M*>(target), method);
    }

    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::invocable<std::decay_t<F>&, const Arg&>)
    Callback(F&& function) {
        auto stored = std::make_shared<std::decay_t<F>>(std::forward<F>(function));
        target_ = stored.get();
        invoke_ = &CallFunction<std::decay_t<F>>;
        function_ = std::move(stored);
    }

    void operator()(const Arg& arg) const { invoke_(*this, arg); }
    explicit operator bool() const { return invoke_ != nullptr; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && std::memcmp(a.method_, b.method_, sizeof a.method_) == 0;
    }

private:
    using Invoker = void (*)(const Callback&, const Arg&);

    template <class Target, class Method>
    void Bind(Target* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(method_), "member function pointers of this platform do not fit");
        target_ = const_cast<void*>(static_cast<const void*>(target));
        std::memcpy(method_, &method, sizeof method);
        invoke_ = &CallMember<Target, Method>;
    }

    template <class Target, class Method>
    static void CallMember(const Callback& self, const Arg& arg) {
        Method method;
        std::memcpy(&method, self.method_, sizeof method);
        (static_cast<Target*>(self.target_)->*method)(arg);
    }

    template <class F>
    static void CallFunction(const Callback& self, const Arg& arg) {
        (*static_cast<F*>(self.target_))(arg);
    }

    void* target_ = nullptr;
    // The member function pointer's bytes; zero for function objects. Two machine words on the
    // platforms we build for.
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    Invoker invoke_ = nullptr;
    // Keeps a function object alive; empty for member callbacks, which do not own their target.
    std::shared_ptr<void> function_;
};

}  // namespace Ostra
