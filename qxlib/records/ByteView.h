#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace QXlib {

// Bytes that arrived from a wrench: where they start and how many there are. Every record that
// reads wrench memory takes its bytes as one view, so that the number received always travels
// with the pointer and a record can refuse a struct that did not arrive whole.
class ByteView {
public:
    ByteView(const void* data, size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {
        if (data_ == nullptr) {
            size_ = 0;
        }
    }
    explicit ByteView(const std::string& bytes) : ByteView(bytes.data(), bytes.size()) {}
    explicit ByteView(const std::vector<unsigned char>& bytes) : ByteView(bytes.data(), bytes.size()) {}

    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Whether the first `count` bytes arrived.
    bool holds(size_t count) const { return size_ >= count; }
    unsigned char operator[](size_t index) const { return data_[index]; }

private:
    const unsigned char* data_;
    size_t size_;
};

}  // namespace QXlib
