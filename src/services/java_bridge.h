#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Whatever goes wrong on the Java side: a missing class or member, a wrong type, a call on null, a throw.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaPeer;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;

// A shared handle to a Java object, or null. A class is an object too, whose members are the static ones:
//     JavaObject manager = Java::CurrentActivity().Call<JavaObject>("getPackageManager");
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer_(std::move(peer)) {}

    explicit operator bool() const { return peer_ != nullptr; }
    friend bool operator==(const JavaObject&, const JavaObject&) = default;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const;
    template <class Result>
    Result Get(std::string_view field) const;
    // An element of an object array.
    std::string TextAt(int index) const;

    // Throws on null.
    JavaPeer& Peer() const;

private:
    std::shared_ptr<JavaPeer> peer_;
};

// An argument or a result: nothing (void or null), bool, int, int64_t, float, string or JavaObject.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(int value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(JavaObject value) : value_(std::move(value)) {}

    friend bool operator==(const JavaValue&, const JavaValue&) = default;

    // Null reads as empty text or a null handle. Any other mismatch throws.
    template <class T>
    T As() const {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value_)) return T();
        throw JavaException("a Java value is not of the type asked for");
    }

private:
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaObject> value_;
};

// The bridge's side of a handle. Each operation throws a JavaException unless the object has that member.
class JavaPeer {
public:
    virtual ~JavaPeer() = default;

    virtual JavaValue Call(std::string_view method, const JavaArgs& args);
    virtual JavaValue Field(std::string_view name);
    virtual JavaValue Element(int index);
};

// The way to the Android host's Java objects. Reached through the functions of namespace Java.
class JavaBridge {
public:
    // Gets every call that Java makes on a proxy, on the calling Java thread.
    using Handler = std::function<void(std::string_view method, const JavaArgs& args)>;

    virtual ~JavaBridge() = default;

    virtual JavaObject FindClass(std::string_view name) = 0;
    virtual JavaObject New(std::string_view className, const JavaArgs& args) = 0;
    virtual JavaObject MakeProxy(const JavaObject& interfaceClass, Handler handler) = 0;
};

// Names that belong to the Android build.
namespace AndroidSettings {

inline const std::string kPlayerClass = "com.bopplet.player.BoppletPlayer";
inline const std::string kNativeAdPackage = "com.vantrel.nativeads.";
// How ad requests name the host engine.
inline const std::string kHostPrefix = "bopplet-";
inline const std::string kHostMarker = "is_bopplet";

}  // namespace AndroidSettings

namespace Java {

JavaBridge& Bridge();
JavaObject Class(std::string_view name);
JavaObject CurrentActivity();

template <class... Args>
JavaObject New(std::string_view className, Args&&... args) {
    return Bridge().New(className, {JavaValue(std::forward<Args>(args))...});
}

}  // namespace Java

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, Args&&... args) const {
    const JavaValue result = Peer().Call(method, {JavaValue(std::forward<Args>(args))...});
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return Peer().Field(field).As<Result>();
}
