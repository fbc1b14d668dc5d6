/*
 * Swaps the libusb function table for fake devices that a test sets up and inspects. The
 * constructor makes this object the active fake and installs a table of FakeUsbCalls functions.
 * Those functions find their state through the file-level active pointer under mutex_, and they
 * read libusb_device and libusb_device_handle pointers as the fake's own FakeDevice and FakeHandle
 * objects. Tests add devices and queue IN reports, the code under test drives the table, and the
 * test then reads back OUT reports, claim state, handles, references and contexts.
 */
#include "support/fake_usb.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>

namespace testsupport {

namespace {
// The fake whose table is in force (the table's functions carry no user data).
FakeUsb* active = nullptr;
// The string index the device descriptor gives for the serial number; get_string_descriptor_ascii
// answers only this index.
constexpr std::uint8_t kSerialIndex = 3;
}  // namespace

struct FakeUsb::FakeDevice {
    Device config;
    // get_device_list, ref_device and open each add one, and unref_device and close each take one
    // away, so extra_references reads 0 once everything is given back.
    int references = 1;  // the fake's own
    bool claimed = false;
    // A libusb error code for the next OUT transfer only; interrupt_transfer clears it after
    // returning it once.
    int write_failure = 0;
    unsigned char last_endpoint = 0;
    unsigned int last_timeout = 0;
    std::deque<std::vector<std::uint8_t>> in_reports;
    std::vector<std::vector<std::uint8_t>> out_reports;
};

struct FakeUsb::FakeHandle {
    FakeDevice* device;
    // close only clears this flag and the handle stays in handles_, so open_handles counts by the
    // flag.
    bool open = true;
};

// The table's functions; libusb's pointers are our own objects in disguise.
struct FakeUsbCalls {
    using Device = FakeUsb::FakeDevice;
    using Handle = FakeUsb::FakeHandle;

    static Device* device(libusb_device* d) { return reinterpret_cast<Device*>(d); }
    static Handle* handle(libusb_device_handle* h) { return reinterpret_cast<Handle*>(h); }

    // A failing init_result_ returns without counting a context; on success the context pointer
    // handed out is the fake itself, which exit ignores.
    static int init(libusb_context** context) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        if (active->init_result_ != 0)
            return active->init_result_;
        ++active->contexts_;
        if (context)
            *context = reinterpret_cast<libusb_context*>(active);
        return 0;
    }
    static void exit(libusb_context*) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        --active->contexts_;
    }
    static ssize_t get_device_list(libusb_context*, libusb_device*** list) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        // One extra slot holds the nullptr that free_device_list walks to. Each listed device
        // gains a reference that free_device_list gives back when unref_devices is set. With two
        // devices the array has three entries and the call returns 2.
        auto* out = new libusb_device*[active->devices_.size() + 1];
        std::size_t i = 0;
        for (auto& d : active->devices_) {
            ++d->references;
            out[i++] = reinterpret_cast<libusb_device*>(d.get());
        }
        out[i] = nullptr;
        *list = out;
        return static_cast<ssize_t>(i);
    }
    // Takes no lock itself: unref_device locks the non-recursive mutex for each device, and
    // locking here as well would deadlock.
    static void free_device_list(libusb_device** list, int unref_devices) {
        if (!list)
            return;
        if (unref_devices) {
            for (auto** p = list; *p; ++p) unref_device(*p);
        }
        delete[] list;
    }
    static libusb_device* ref_device(libusb_device* d) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        ++device(d)->references;
        return d;
    }
    static void unref_device(libusb_device* d) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        --device(d)->references;
    }
    static int get_device_descriptor(libusb_device* d, libusb_device_descriptor* out) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        const auto& c = device(d)->config;
        if (c.descriptor_result != 0)
            return c.descriptor_result;
        // Fields not set below, such as iManufacturer, iProduct and bcdDevice, stay zero.
        std::memset(out, 0, sizeof *out);
        out->bLength = LIBUSB_DT_DEVICE_SIZE;
        out->bDescriptorType = LIBUSB_DT_DEVICE;
        out->bcdUSB = 0x0200;
        out->bDeviceClass = c.device_class;
        out->bMaxPacketSize0 = 64;
        out->idVendor = c.vendor;
        out->idProduct = c.product;
        out->iSerialNumber = kSerialIndex;
        out->bNumConfigurations = 1;
        return 0;
    }
    // A failing open_result leaves no handle behind; on success the handle holds one device
    // reference until close.
    static int open(libusb_device* d, libusb_device_handle** out) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        Device* dev = device(d);
        if (dev->config.open_result != 0)
            return dev->config.open_result;
        ++dev->references;
        active->handles_.push_back(std::make_unique<Handle>(Handle{dev}));
        *out = reinterpret_cast<libusb_device_handle*>(active->handles_.back().get());
        return 0;
    }
    static void close(libusb_device_handle* h) {
        if (!h)
            return;
        std::lock_guard<std::mutex> lock(active->mutex_);
        Handle* handle_ = handle(h);
        // A second close of the same handle throws, so a double close shows up in a test as an
        // exception.
        if (!handle_->open)
            throw std::logic_error("libusb_close on a closed handle");
        handle_->open = false;
        // Closing drops the claim, so claimed() reads false afterwards without any release call.
        handle_->device->claimed = false;
        --handle_->device->references;
    }
    static int claim_interface(libusb_device_handle* h, int) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        Device* dev = handle(h)->device;
        if (dev->config.claim_result != 0)
            return dev->config.claim_result;
        dev->claimed = true;
        return 0;
    }
    static int interrupt_transfer(libusb_device_handle* h, unsigned char endpoint, unsigned char* data,
                                  int length, int* transferred, unsigned int timeout_ms) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        Device* dev = handle(h)->device;
        // Endpoint and time-out are stored before any outcome, so they also reflect time-outs and
        // failed writes.
        dev->last_endpoint = endpoint;
        dev->last_timeout = timeout_ms;
        if (transferred)
            *transferred = 0;
        // The IN bit of the endpoint address picks the direction. With an empty queue the read
        // times out; otherwise it takes the oldest queued report.
        if (endpoint & LIBUSB_ENDPOINT_IN) {
            if (dev->in_reports.empty())
                return LIBUSB_ERROR_TIMEOUT;
            auto report = std::move(dev->in_reports.front());
            dev->in_reports.pop_front();
            // A report longer than the buffer is cut: an 8-byte report read with length 4 copies 4
            // bytes, sets transferred to 4, and the other 4 bytes are lost.
            int n = std::min<int>(length, static_cast<int>(report.size()));
            std::memcpy(data, report.data(), static_cast<std::size_t>(n));
            if (transferred)
                *transferred = n;
            return 0;
        }
        // A pending failure returns before anything is recorded, so the failed write does not
        // appear in out_reports.
        if (dev->write_failure != 0) {
            int code = dev->write_failure;
            dev->write_failure = 0;
            return code;
        }
        dev->out_reports.emplace_back(data, data + length);
        if (transferred)
            *transferred = length;
        return 0;
    }
    static int get_string_descriptor_ascii(libusb_device_handle* h, std::uint8_t index, unsigned char* data,
                                           int length) {
        std::lock_guard<std::mutex> lock(active->mutex_);
        Device* dev = handle(h)->device;
        if (dev->config.serial_result != 0)
            return dev->config.serial_result;
        // A non-positive length would leave no room for the terminating zero.
        if (index != kSerialIndex || length <= 0)
            return LIBUSB_ERROR_INVALID_PARAM;
        // At most length - 1 bytes go in before the zero. For example, serial "AB1234" into a
        // 4-byte buffer gives "AB1" and returns 3, the count without the terminator.
        int n = std::min<int>(length - 1, static_cast<int>(dev->config.serial.size()));
        std::memcpy(data, dev->config.serial.data(), static_cast<std::size_t>(n));
        data[n] = 0;
        return n;
    }
};

namespace {
// Aggregate initialisation: the entries must stay in the order of usb_ops' fields.
const usb_ops fake_ops = {
    FakeUsbCalls::init,
    FakeUsbCalls::exit,
    FakeUsbCalls::get_device_list,
    FakeUsbCalls::free_device_list,
    FakeUsbCalls::ref_device,
    FakeUsbCalls::unref_device,
    FakeUsbCalls::get_device_descriptor,
    FakeUsbCalls::open,
    FakeUsbCalls::close,
    FakeUsbCalls::claim_interface,
    FakeUsbCalls::interrupt_transfer,
    FakeUsbCalls::get_string_descriptor_ascii,
    libusb_error_name,  // a plain lookup, the same for real and fake devices
};
}  // namespace

// A second live FakeUsb throws, because the table's functions can reach only one fake through
// active.
FakeUsb::FakeUsb() {
    if (active)
        throw std::logic_error("only one FakeUsb at a time");
    active = this;
    usb_ops_install(&fake_ops);
}

FakeUsb::~FakeUsb() {
    usb_ops_install(nullptr);
    active = nullptr;
}

// at() throws std::out_of_range for an index add_device never returned; each public caller holds
// mutex_ before calling this.
FakeUsb::FakeDevice& FakeUsb::device(std::size_t index) const {
    return *devices_.at(index);
}

// Indices are positions in devices_, which only grows, so an index stays valid for the fake's
// lifetime.
std::size_t FakeUsb::add_device(const Device& config) {
    std::lock_guard<std::mutex> lock(mutex_);
    devices_.push_back(std::make_unique<FakeDevice>());
    devices_.back()->config = config;
    return devices_.size() - 1;
}

void FakeUsb::set_init_result(int code) {
    std::lock_guard<std::mutex> lock(mutex_);
    init_result_ = code;
}

void FakeUsb::fail_next_write(std::size_t index, int code) {
    std::lock_guard<std::mutex> lock(mutex_);
    device(index).write_failure = code;
}

void FakeUsb::queue_in_report(std::size_t index, std::vector<std::uint8_t> report) {
    std::lock_guard<std::mutex> lock(mutex_);
    device(index).in_reports.push_back(std::move(report));
}

// Returns a copy taken under the lock, so the test can read it while transfers go on.
std::vector<std::vector<std::uint8_t>> FakeUsb::out_reports(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device(index).out_reports;
}

unsigned char FakeUsb::last_endpoint(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device(index).last_endpoint;
}

unsigned int FakeUsb::last_timeout(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device(index).last_timeout;
}

bool FakeUsb::claimed(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device(index).claimed;
}

int FakeUsb::open_handles() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(
        std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return h->open; }));
}

// Subtracts the fake's own reference. After an open and its close, or after a list freed with
// unref_devices, the result is back to 0.
int FakeUsb::extra_references(std::size_t index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device(index).references - 1;
}

int FakeUsb::contexts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return contexts_;
}

}  // namespace testsupport
