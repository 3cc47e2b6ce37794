/*
 * Implements an insertion-ordered map on a linked list, with a JSON form. Lookups go through
 * TryGetValue, which compares keys one by one, so a key type needs just equality but the cost
 * grows with the size. Insertions check for the key first, which keeps keys unique. ToJson copies
 * the map into `list` and FromJson rebuilds the map from it; between those calls the two may
 * differ.
 */
#pragma once

#include <list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/routine/random.h"

namespace Vantrel::Helper {

void LogDuplicateKey(const std::string& key);

// A small map that keeps the order in which its keys were added and is stored as a list of pairs.
// A reference to a value stays good until its key is removed.
template <class TKey, class TValue>
class Dict {
public:
    using value_type = std::pair<TKey, TValue>;

    // Reset clears the key and leaves the value alone.
    struct _SerialKVPair {
        TKey key{};
        TValue value{};
        REFLECT(key, value)

        void Reset() { key = {}; }
    };

    // The stored form. Only the two Fill hooks connect it with the map.
    mutable std::vector<_SerialKVPair> list;

    // Throws for a missing key.
    TValue& Item(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).Item(key)); }
    const TValue& Item(const TKey& key) const {
        const TValue* value = TryGetValue(key);
        if (!value) throw std::out_of_range("the dictionary has no key " + KeyText(key));
        return *value;
    }
    // An existing key keeps its place in the order and gets the new value; a new key goes to the
    // end.
    void SetItem(const TKey& key, TValue value) {
        if (TValue* present = TryGetValue(key)) {
            *present = std::move(value);
        } else {
            dict.emplace_back(key, std::move(value));
        }
    }
    const TValue& GetElementAtKey(const TKey& key) const { return Item(key); }
    void SetElementAtKey(const TKey& key, TValue value) { SetItem(key, std::move(value)); }

    // Null for a missing key.
    TValue* TryGetValue(const TKey& key) {
        // Casting const away is sound here, because this overload runs on a non-const map.
        return const_cast<TValue*>(std::as_const(*this).TryGetValue(key));
    }
    const TValue* TryGetValue(const TKey& key) const {
        for (const value_type& pair : dict) {
            if (pair.first == key) return &pair.second;
        }
        return nullptr;
    }

    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
    bool Contains(const value_type& pair) const {
        return ContainsKey(pair.first) && Item(pair.first) == pair.second;
    }
    bool Contains(const TValue& value) const {
        for (const value_type& pair : dict) {
            if (pair.second == value) return true;
        }
        return false;
    }

    // A key that is present is logged and keeps its value.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) return LogDuplicateKey(KeyText(key));
        dict.emplace_back(key, std::move(value));
    }
    void Add(value_type pair) { Add(pair.first, std::move(pair.second)); }

    // The key is taken by value: a reference into the pair being erased could dangle while
    // remove_if still compares.
    bool Remove(TKey key) {
        return dict.remove_if([&](const value_type& pair) { return pair.first == key; }) > 0;
    }
    // By its key, whatever its value.
    bool Remove(const value_type& pair) { return Remove(pair.first); }
    void Clear() { dict.clear(); }

    int Count() const { return static_cast<int>(dict.size()); }
    bool IsReadOnly() const { return false; }

    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }
    const std::list<value_type>& GetEnumerator() const { return dict; }
    std::vector<TKey> Keys() const { return Column(&value_type::first); }
    std::vector<TValue> Values() const { return Column(&value_type::second); }

    void CopyTo(std::span<value_type> array, std::size_t arrayIndex) const {
        // The index is checked first so that the unsigned subtraction cannot wrap. An array of 5
        // with index 3 has room for 2 pairs.
        if (arrayIndex > array.size() || dict.size() > array.size() - arrayIndex)
            throw std::out_of_range("the array has no room for the dictionary");
        for (const value_type& pair : dict) array[arrayIndex++] = pair;
    }

    const value_type& GetRandomElement() const {
        if (dict.empty()) throw std::out_of_range("the dictionary is empty");
        // Walks to the chosen pair, since a linked list has no access by index.
        return *std::next(dict.begin(), Random::Range(0, Count()));
    }

    // Can be const because `list` is mutable, which lets ToJson work on a const map.
    void FillListFromDict() const {
        list.resize(dict.size());
        auto slot = list.begin();
        for (const auto& [key, value] : dict) *slot++ = {key, value};
    }
    // The first pair of a key wins.
    void FillDictFromList() {
        // Drops the old content, so earlier references to values end here. The pairs (a, 1) and
        // (a, 2) leave a with 1, and unlike in Add nothing is logged.
        dict.clear();
        for (const auto& [key, value] : list) {
            if (!ContainsKey(key)) dict.emplace_back(key, value);
        }
    }

    Json ToJson() const {
        FillListFromDict();
        return Json::Members{{"list", Json::From(list)}};
    }
    void FromJson(const Json& json) {
        // `list` must be read before the map is rebuilt from it.
        json.At("list").Read(list);
        FillDictFromList();
    }

private:
    // Makes the key readable for error messages. Keys that are neither reflected enums nor
    // convertible to a string must be castable to an integer.
    static std::string KeyText(const TKey& key) {
        if constexpr (ReflectedEnum<TKey>) {
            return EnumName(key);
        } else if constexpr (std::convertible_to<TKey, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<std::int64_t>(key));
        }
    }

    // The member pointer selects keys or values; the result is a copy in insertion order.
    template <class T>
    std::vector<T> Column(T value_type::*member) const {
        std::vector<T> column;
        for (const value_type& pair : dict) column.push_back(pair.*member);
        return column;
    }

    // A linked list because its nodes stay put when other pairs are added or removed; a vector
    // would move them and break references to values.
    std::list<value_type> dict;
};

}  // namespace Vantrel::Helper

using Vantrel::Helper::Dict;
