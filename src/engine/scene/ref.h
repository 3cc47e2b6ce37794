#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

// Says whether something still exists. Any thread may copy one; only the main thread may ask it.
class Lifetime {
public:
    Lifetime() = default;
    bool Alive() const { return generation_ != nullptr && *generation_ == born_; }

private:
    friend class Referable;
    explicit Lifetime(std::uint32_t* generation) : generation_(generation), born_(*generation) {}

    std::uint32_t* generation_ = nullptr;
    std::uint32_t born_ = 0;
};

// Base of whatever a Ref can point at. Made and destroyed on the main thread.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Lifetime Life() const { return life_; }

    // Wraps a callback so that it does nothing once this is gone.
    template <class F>
    auto WhileAlive(F callback) const {
        return [life = life_, callback = std::move(callback)](auto&&... args) mutable {
            if (life.Alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    Referable();
    ~Referable();

private:
    Lifetime life_;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A reference that reads as null once its target is gone. Going through a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life_.Alive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!life_.Alive()) ThrowNullRef(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};
