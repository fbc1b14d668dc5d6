#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "records/QXlib_BaseDevice.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace qxtest {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

inline Bytes text_bytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

inline Bytes spaces(size_t n) {
    return Bytes(n, 0x20);
}

inline Bytes to_bytes(const std::string& buffer) {
    return Bytes(buffer.begin(), buffer.end());
}

// An identity block as a wrench of the family reports it.
inline QXlib::QXlib_BaseDevice make_identity(int type_code, int family, int device_type = -1) {
    QXlib::QXlib_BaseDevice device;
    device.set_TypeCode(type_code);
    device.set_ModelFamily(family);
    if (device_type != -1) {
        device.set_DeviceType(device_type);
    }
    return device;
}

// A device record (as the records' constructors take it) with that identity block; capability
// byte 1 chooses the extended 847 record layouts.
inline QXlib::QXlib_Device device_of(int type_code, int family, int device_type = -1,
                                     unsigned char capability1 = 1) {
    QXlib::QXlib_Device device;
    device.AssignBaseDevice(make_identity(type_code, family, device_type));
    device.set_Capability(1, capability1);
    return device;
}

// A state machine whose error slot records what it gets and answers `handled`.
class RecordingStateMachine : public QXlib::QuelvStateMachine {
public:
    explicit RecordingStateMachine(bool handled = true) {
        instance() = this;
        handled_ = handled;
        errors().clear();
        cb_Error = &record;
    }
    ~RecordingStateMachine() override { instance() = nullptr; }

    // Connects a wrench: the identity block of the state machine's device.
    void connect(const QXlib::QXlib_BaseDevice& identity) { get_Device().AssignBaseDevice(identity); }

    static std::vector<QXlib_error>& errors() {
        static std::vector<QXlib_error> list;
        return list;
    }

private:
    static RecordingStateMachine*& instance() {
        static RecordingStateMachine* p = nullptr;
        return p;
    }
    static bool record(const QXlib_error& error) {
        errors().push_back(error);
        return handled_;
    }
    static inline bool handled_ = true;
};

}  // namespace qxtest
