/*
 * Plays the tester that the program talks to in text lines. `on_bytes` splits incoming bytes at
 * LF, drops a trailing CR, and passes each non-empty line to `take_request`. That records the
 * line, tells any observer, and sends what `answer` produces. After a successful `PXC_DAT`, bytes
 * are forwarded to the chosen wrench instead, until the attention sequence appears. All state is
 * guarded by `mutex_`, which is released while the wrench handles forwarded bytes.
 */
#include "sim/sim_tester.h"

#include <algorithm>
#include <chrono>

namespace sim {

namespace {

// A line longer than any request is cut here, so a runaway sender cannot grow it forever.
constexpr std::size_t kMaxLine = 1024;
// The attention request as it arrives, which in transparent mode takes the line back.
const std::string kAttentionLine = "<|>\r\n";

// Ends every line with CR LF; an empty list yields no bytes, so nothing is sent.
Bytes line_bytes(const std::vector<std::string>& lines) {
    Bytes out;
    for (const auto& l : lines) {
        out.insert(out.end(), l.begin(), l.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}

}  // namespace

// Entries keep their order, which is the order of the `PXC_LST` lines. With duplicate serials,
// `find` returns the first.
void SimTester::add_wrench(const std::string& serial, bool available, SimWrench* wrench) {
    std::lock_guard<std::mutex> lock(mutex_);
    wrenches_.push_back({serial, available, wrench});
}

void SimTester::set_silent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = silent;
}

// Each call queues one more answer for the tag; answers are used first in, first out.
void SimTester::script(const std::string& tag, std::vector<std::string> lines) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[tag].push_back(std::move(lines));
}

// The request that carries this tag is itself answered "PXC_ERR,1", because `answer` sets busy
// before it checks busy.
void SimTester::busy_from(const std::string& tag) {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_tag_ = tag;
}

void SimTester::end_busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    busy_tag_.clear();
    busy_ = false;
}

std::vector<std::string> SimTester::received_lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// Returns false if fewer than n lines have arrived by the timeout.
bool SimTester::wait_for_lines(std::size_t n, int timeout_ms) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return lines_changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                   [&] { return received_.size() >= n; });
}

std::string SimTester::transparent_serial() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return transparent_serial_;
}

void SimTester::set_observer(std::function<void(const std::string&)> observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    observer_ = std::move(observer);
}

// Linear search; callers hold `mutex_`.
const SimTester::Entry* SimTester::find(const std::string& serial) const {
    for (const auto& e : wrenches_) {
        if (e.serial == serial)
            return &e;
    }
    return nullptr;
}

// The tag is the text before the first comma, or the whole request if there is none. Busy wins
// over scripts, and scripts over built-in answers, so scripts are not used up while busy.
// "PXC_SER" or "PXC_DAT" without a comma, and "<|>" followed by anything, get "PXC_ERR,2".
std::vector<std::string> SimTester::answer(const std::string& request) {
    std::size_t comma = request.find(',');
    std::string tag = request.substr(0, comma);
    std::string argument = comma == std::string::npos ? std::string() : request.substr(comma + 1);

    if (!busy_tag_.empty() && tag == busy_tag_) {
        busy_tag_.clear();
        busy_ = true;
    }
    if (busy_)
        return {"PXC_ERR,1"};
    auto script = scripts_.find(tag);
    if (script != scripts_.end() && !script->second.empty()) {
        auto lines = std::move(script->second.front());
        script->second.pop_front();
        return lines;
    }
    if (request == "<|>")
        return {"PXC_OK"};
    if (request == "PXC_LST") {
        std::vector<std::string> lines{"PXC_OK," + std::to_string(wrenches_.size())};
        for (const auto& e : wrenches_)
            lines.push_back("PXC_LST," + e.serial + "," + (e.available ? "1" : "0"));
        return lines;
    }
    if (tag == "PXC_SER" && comma != std::string::npos) {
        const Entry* e = find(argument);
        return {e && e->available ? "PXC_OK,1" : "PXC_OK,0"};
    }
    if (tag == "PXC_DAT" && comma != std::string::npos) {
        const Entry* e = find(argument);
        if (!e || !e->available)
            return {"PXC_ERR,3"};
        // An entry added without a wrench still enters transparent mode; the forwarded bytes are
        // then dropped.
        transparent_ = e->wrench;
        transparent_serial_ = e->serial;
        return {"PXC_OK," + e->serial};
    }
    return {"PXC_ERR,2"};
}

// Runs with `mutex_` held, so an observer that calls a locking member of this tester would
// deadlock on the non-recursive mutex.
void SimTester::take_request(Line& line, const std::string& request) {
    received_.push_back(request);
    lines_changed_.notify_all();
    if (observer_)
        observer_(request);
    if (!silent_)
        line.send(line_bytes(answer(request)));
}

// The lock is taken anew on every pass, so a `PXC_DAT` handled partway through a read switches the
// rest of that read to transparent mode.
void SimTester::on_bytes(Line& line, const std::uint8_t* data, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (transparent_serial_.empty()) {
            char c = static_cast<char>(data[i++]);
            if (c != '\n') {
                // Characters past kMaxLine are dropped, but the line still ends at the next LF.
                if (pending_.size() < kMaxLine)
                    pending_ += c;
                continue;
            }
            std::string request = pending_;
            pending_.clear();
            if (!request.empty() && request.back() == '\r')
                request.pop_back();
            if (!request.empty())
                take_request(line, request);
            continue;
        }
        // Transparent mode: the bytes belong to the wrench, up to an attention request.
        std::size_t end = i;
        bool attention = false;
        // `data_tail_` keeps the last five bytes across reads, so an attention request split
        // between reads is still found. The scan stops right after it, leaving any later bytes for
        // line mode.
        while (end < n && !attention) {
            data_tail_ += static_cast<char>(data[end++]);
            if (data_tail_.size() > kAttentionLine.size())
                data_tail_.erase(0, 1);
            attention = data_tail_ == kAttentionLine;
        }
        // Those bytes of the attention request that came in earlier reads went to the wrench.
        const std::size_t to_wrench = attention ? end - std::min(end - i, kAttentionLine.size()) : end;
        SimWrench* wrench = transparent_;
        // The wrench may send and sleep while it handles the bytes, so the tester's lock is
        // released first.
        lock.unlock();
        if (wrench != nullptr && to_wrench > i)
            wrench->on_bytes(line, data + i, to_wrench - i);
        i = end;
        if (attention) {
            lock.lock();
            transparent_ = nullptr;
            transparent_serial_.clear();
            data_tail_.clear();
            // Recorded and answered as the plain line "<|>", without CR LF.
            take_request(line, kAttentionLine.substr(0, kAttentionLine.size() - 2));
        }
    }
}

}  // namespace sim
