/*
 * Turns a null handle, or a member that a peer does not override, into a JavaException that names
 * the trouble, and reaches classes and the activity through the one registered bridge.
 */
#include "services/java_bridge.h"

#include "services/services.h"

JavaPeer& JavaObject::Peer() const {
    if (!peer_) throw JavaException("the Java object is null");
    return *peer_;
}

std::string JavaObject::TextAt(int index) const {
    // A Java null at this index reads as empty text, while an element of another type throws.
    return Peer().Element(index).As<std::string>();
}

JavaValue JavaPeer::Call(std::string_view method, const JavaArgs&) {
    throw JavaException("no such method: " + std::string(method));
}

JavaValue JavaPeer::Field(std::string_view name) {
    throw JavaException("no such field: " + std::string(name));
}

JavaValue JavaPeer::Element(int index) {
    throw JavaException("no such element: " + std::to_string(index));
}

namespace Java {

JavaBridge& Bridge() {
    return Services::Get<JavaBridge>();
}

JavaObject Class(std::string_view name) {
    return Bridge().FindClass(name);
}

JavaObject CurrentActivity() {
    return Class(AndroidSettings::kPlayerClass).Get<JavaObject>("currentActivity");
}

}  // namespace Java
