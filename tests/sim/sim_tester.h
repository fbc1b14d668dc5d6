#pragma once

// A simulated tester: the maker's device that reaches several wrenches and is driven by
// CR LF terminated text lines. It answers
//   "<|>"            -> "PXC_OK"
//   "PXC_LST"        -> "PXC_OK,<n>", then n lines "PXC_LST,<serial>,<1 available | 0 not>"
//   "PXC_SER,<sn>"   -> "PXC_OK,1" when that wrench is reachable, else "PXC_OK,0"
//   "PXC_DAT,<sn>"   -> "PXC_OK,<sn>" and from then on the line belongs to that wrench
//                       (transparent mode); "PXC_ERR,3" when it is not reachable
// and "PXC_ERR,2" to anything else. In transparent mode the attention request ("<|>" CR LF)
// takes the line back: the bytes before it still reach the wrench, it is answered as in line
// mode, and the tester lists and connects again. Error codes 2 and 3 and this way out of
// transparent mode are this simulator's own choice; tests that need other answers script them.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sim/sim_runner.h"
#include "sim/sim_wrench.h"

namespace sim {

class SimTester : public Peer {
public:
    // A wrench the tester can reach; without a SimWrench nobody answers after "PXC_DAT".
    void add_wrench(const std::string& serial, bool available, SimWrench* wrench = nullptr);
    // Records requests, answers nothing.
    void set_silent(bool silent);
    // The next request with this tag (the text before the first comma, e.g. "<|>" or
    // "PXC_SER") is answered with these lines instead of the usual answer.
    void script(const std::string& tag, std::vector<std::string> lines);
    // From the next request with this tag on, every request is answered "PXC_ERR,1" (busy, ask
    // again) until `end_busy`: a tester that takes a request and then stays occupied.
    void busy_from(const std::string& tag);
    void end_busy();

    // Request lines received so far (without CR LF).
    std::vector<std::string> received_lines() const;
    bool wait_for_lines(std::size_t n, int timeout_ms) const;
    // Serial number the line was handed to by "PXC_DAT"; empty while in line mode.
    std::string transparent_serial() const;
    void set_observer(std::function<void(const std::string& line)> observer);

    void on_bytes(Line& line, const std::uint8_t* data, std::size_t n) override;

private:
    struct Entry {
        std::string serial;
        bool available;
        SimWrench* wrench;
    };

    std::vector<std::string> answer(const std::string& request);
    // Notes a request line and answers it (unless silent); the lock is held.
    void take_request(Line& line, const std::string& request);
    const Entry* find(const std::string& serial) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable lines_changed_;
    std::vector<Entry> wrenches_;
    bool silent_ = false;
    std::map<std::string, std::deque<std::vector<std::string>>> scripts_;
    std::string busy_tag_;
    bool busy_ = false;
    std::string pending_;  // the line being received
    std::vector<std::string> received_;
    SimWrench* transparent_ = nullptr;
    std::string transparent_serial_;
    // The last bytes of transparent mode, as long as the attention request.
    std::string data_tail_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace sim
