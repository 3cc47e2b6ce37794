#pragma once

#include <map>

#include "services/java_bridge.h"

// A Java object of the local host, put together from named methods and fields. A method's parameter types
// are checked at each call, and overloads are told apart by their number of parameters.
class HostObject : public JavaPeer {
public:
    template <class Function>
    void Method(std::string name, Function function) {
        Bind(std::move(name), std::function(std::move(function)));
    }
    // A method without parameters that always gives this.
    void Answer(std::string name, JavaValue result) {
        Method(std::move(name), [result] { return result; });
    }
    void SetField(std::string name, JavaValue value) { fields_[std::move(name)] = std::move(value); }

    JavaValue Call(std::string_view method, const JavaArgs& args) override;
    JavaValue Field(std::string_view name) override;

private:
    template <class Result, class... Params>
    void Bind(std::string name, std::function<Result(Params...)> function) {
        methods_[{std::move(name), sizeof...(Params)}] = [function](const JavaArgs& args) {
            return Apply(function, args, std::index_sequence_for<Params...>());
        };
    }

    template <class Result, class... Params, std::size_t... kIndex>
    static JavaValue Apply(const std::function<Result(Params...)>& function, const JavaArgs& args,
                           std::index_sequence<kIndex...>) {
        const auto call = [&] { return function(args[kIndex].template As<std::decay_t<Params>>()...); };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    std::map<std::pair<std::string, std::size_t>, std::function<JavaValue(const JavaArgs&)>> methods_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

template <class T = HostObject, class... Args>
JavaObject MakeHostObject(Args&&... args) {
    return JavaObject(std::make_shared<T>(std::forward<Args>(args)...));
}

// An object with nothing but methods that always give the same.
JavaObject MakeHostRecord(const std::map<std::string, JavaValue>& answers);

// The host's object behind a handle. Throws when it is of another class.
template <class T>
T& HostCast(const JavaObject& object) {
    T* found = dynamic_cast<T*>(&object.Peer());
    if (!found) throw JavaException("a Java object is not of the class asked for");
    return *found;
}
