#pragma once

#include <utility>

// One claim on a shared pause, which lasts while any claim is out. Ends when released or destroyed.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(int& count) : count_(&count) { ++count; }
    Hold(Hold&& other) noexcept : count_(std::exchange(other.count_, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(count_, other.count_);
        return *this;
    }
    ~Hold() { Release(); }

    explicit operator bool() const { return count_ != nullptr; }

    void Release() {
        if (count_) --*std::exchange(count_, nullptr);
    }

private:
    int* count_ = nullptr;
};
