/*
 * Encodes and decodes the simulator's telegrams. encode builds a whole frame with its length and
 * checksum, while TelegramDecoder keeps the bytes of an unfinished frame in pending_ across feed
 * calls, so a frame may arrive split over any number of calls.
 */
#include "sim/sim_codec.h"

#include <cstdio>

namespace sim {

// Little-endian, and bytes past the end of the payload count as zero: payload {0x01, 0x02} read at
// 0 gives 0x0201.
std::uint32_t Telegram::u32_at(std::size_t i) const {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4 && i + k < payload.size(); ++k)
        v |= std::uint32_t(payload[i + k]) << (8 * k);
    return v;
}

std::string hex(const Bytes& bytes) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        if (i)
            out += ' ';
        out += buf;
    }
    return out;
}

Bytes encode(std::uint8_t start, std::uint8_t command, const Bytes& payload) {
    // The length byte counts the command as well, so a 5-byte payload gives length 6.
    Bytes out{start, static_cast<std::uint8_t>(payload.size() + 1), command};
    append(out, payload);
    unsigned sum = 0;
    for (auto b : out) sum += b;
    out.push_back(static_cast<std::uint8_t>(sum));
    return out;
}

std::vector<Telegram> TelegramDecoder::feed(const std::uint8_t* data, std::size_t n) {
    std::vector<Telegram> done;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t b = data[i];
        if (pending_.empty()) {
            if (b == kProgramStart || b == kWrenchStart)
                pending_.push_back(b);
            else
                ++noise_;
            continue;
        }
        // A zero length leaves no room for a command, so the start byte and the zero are both
        // counted as noise.
        if (pending_.size() == 1 && b == 0) {
            noise_ += 2;
            pending_.clear();
            continue;
        }
        pending_.push_back(b);
        // start, length, then length bytes of command and payload, then the checksum
        if (pending_.size() < std::size_t(pending_[1]) + 3)
            continue;
        Telegram t;
        t.start = pending_[0];
        t.command = pending_[2];
        t.payload.assign(pending_.begin() + 3, pending_.end() - 1);
        unsigned sum = 0;
        for (std::size_t k = 0; k + 1 < pending_.size(); ++k) sum += pending_[k];
        t.checksum_ok = static_cast<std::uint8_t>(sum) == pending_.back();
        done.push_back(std::move(t));
        pending_.clear();
    }
    return done;
}

// The noise count is kept.
void TelegramDecoder::reset() {
    pending_.clear();
}

}  // namespace sim
