/*
 * Looks up calls and field reads in the tables a HostObject was filled with, and leaves whatever
 * they lack to JavaPeer.
 */
#include "services/local/java/host_object.h"

JavaValue HostObject::Call(std::string_view method, const JavaArgs& args) {
    // The key pairs name and argument count, so show() and show(true) reach different functions.
    const auto found = methods_.find({std::string(method), args.size()});
    return found != methods_.end() ? found->second(args) : JavaPeer::Call(method, args);
}

JavaValue HostObject::Field(std::string_view name) {
    const auto found = fields_.find(name);
    return found != fields_.end() ? found->second : JavaPeer::Field(name);
}

JavaObject MakeHostRecord(const std::map<std::string, JavaValue>& answers) {
    auto record = std::make_shared<HostObject>();
    for (const auto& [method, result] : answers) record->Answer(method, result);
    return JavaObject(record);
}
