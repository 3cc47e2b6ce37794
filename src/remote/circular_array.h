#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace VantrelSDK::Runtime::Core::Utils {

// A cursor that goes round a fixed array. It starts before the first element. Stepping through an empty
// array throws.
template <class T>
class CircularArray {
public:
    explicit CircularArray(std::vector<T> data) : _data(std::move(data)) {}

    const std::vector<T>& Data() const { return _data; }
    bool IsValid() const { return !_data.empty(); }

    int NextIndex() const {
        if (!IsValid()) throw std::logic_error("CircularArray is empty");
        return GetNextIndex(_index);
    }
    int GetNextIndex(int index) const { return index + 1 < std::ssize(_data) ? index + 1 : 0; }

    const T& GetNextValue() { return _data[_index = NextIndex()]; }

    // Moves to the next element that meets the condition. When a whole round finds none, the cursor stays
    // and gives its own element, or the first if it has not moved yet.
    template <class Condition>
    const T& GetNextValue(Condition condition) {
        int index = NextIndex();
        for (std::size_t tried = 0; tried < _data.size(); ++tried, index = GetNextIndex(index)) {
            if (condition(_data[index])) return _data[_index = index];
        }
        return _data[_index < 0 ? 0 : _index];
    }

private:
    std::vector<T> _data;
    int _index = -1;
};

}  // namespace VantrelSDK::Runtime::Core::Utils
