/*
 * Builds the wrench contents that the simulator and its tests choose by name, for the 847, 846 and
 * 874 families. Each family has a fixed example, and each lookup function starts from that example
 * (or from a default-built scenario for "empty") and then adds or replaces parts for the larger
 * and faulty variants. A name the family does not know returns false and leaves *out as it was.
 * The 847 keeps typed joints, sequences and results, while the 846 and 874 keep lists or images of
 * raw records built by their family's record functions.
 */
#include "sim/sim_scenarios.h"

#include <cstdio>

namespace sim {

Scenario847 example_scenario_847() {
    Scenario847 s;
    s.version = 1;
    s.timebase = 1700000000;
    s.presets.ident = "LINE 4";
    s.direct.torque = 12000;
    s.direct.mode = 3;

    w847::Joint a;
    a.number = 1;
    a.name = "M8";
    a.torque = 25000;
    a.tolerance_upper = 3277;
    a.tolerance_lower = 3277;
    a.tolerance_function = 1;
    w847::Joint b;
    b.number = 2;
    b.name = "M10 A";  // odd length: the record gets its padding byte
    b.torque = 40000;
    b.method = 2;
    b.angle = 900;
    s.joints = {a, b};

    w847::Sequence wheel;
    wheel.number = 0;
    // The wheel sequence runs steps 1, 2, 1, and the single sequence runs step 2 alone.
    wheel.steps = {1, 2, 1};
    wheel.name = "WHEEL";
    w847::Sequence single;
    single.number = 1;
    single.steps = {2};
    // The single-step sequence's name is the marker byte followed by "M10 A", the name of joint 2.
    single.name = std::string(1, static_cast<char>(w847::kOneStepMarker)) + "M10 A";
    s.sequences = {wheel, single};

    // The three results are: i=0 gives joint 1, offset 60, torque 25000, angle 100, step 0. i=1
    // gives joint 2, offset 120, torque 25010, angle 101. i=2 gives joint 1, offset 180, torque
    // 25020, angle 102.
    for (std::uint8_t i = 0; i < 3; ++i) {
        w847::Result r;
        r.sequence = 0;
        r.joint = i == 1 ? 2 : 1;
        r.time_offset = 60u * (i + 1);
        r.torque = 25000 + 10 * i;
        r.angle = static_cast<std::int16_t>(100 + i);
        r.step = i;
        r.status = 0x01;
        s.results.push_back(r);
    }
    s.messages.inactive_mask = 0xFFFE;  // message 0 active
    s.messages.counters[0] = 3;
    s.loads.values[0] = 12345;
    s.loads.keys[0] = 500;
    s.loads.counter = 42;
    // The last result's torque of 25010 equals that of the second stored result.
    s.last_result.id = 7;
    s.last_result.torque = 25010;
    s.last_result.target_torque = 25000;
    s.last_result.text = "M8";
    return s;
}

Scenario846 example_scenario_846(bool results_carry_time) {
    Scenario846 s;
    s.presets.ident = "LINE 6";
    w846::Joint a;
    a.number = 1;
    a.name = "M6";
    a.torque = 10.0f;
    a.tolerance = 5.0f;
    w846::Joint b;
    b.number = 2;
    b.name = "M8";
    b.torque = 25.0f;
    b.tolerance = 5.0f;
    w846::Sequence q;
    q.number = 1;
    q.name = "COVER";
    q.steps = {1, 2};
    Bytes deleted(w846::joint::kSize, 0);  // a record the wrench has deleted
    // The records keep this order: joint 1, the deleted record, joint 2, the sequence, then the
    // three results. Positions therefore count the deleted record too.
    s.records = {w846::joint_record(a), deleted, w846::joint_record(b), w846::sequence_record(q)};
    // Torques are 10.0, 10.1 and 10.2, with times 60 seconds apart from the same base.
    for (int i = 0; i < 3; ++i) {
        w846::Result r;
        r.joint = 1;
        r.torque = 10.0f + 0.1f * i;
        r.angle = 30.0f;
        r.time = 1700000000 + 60 * i;
        s.records.push_back(w846::result_record(r, results_carry_time));
    }
    return s;
}

Scenario874 example_scenario_874() {
    Scenario874 s;
    s.presets.torque = 500;
    s.presets.password = "1234";
    s.presets.ident = "0042";
    w874::Settings j;
    j.torque = 500;
    j.tolerance_upper = 25;
    j.tolerance_lower = 25;
    j.program_code = "0001";
    // The 874 memory is one byte image: the joint record first, then each result appended directly
    // behind it.
    s.memory = w874::joint_record(j);
    w874::Result first;
    first.kind = 8;
    first.time = 630000000;
    first.torque = 501;
    first.angle = 45;
    Bytes r = w874::result_record(first);
    append(s.memory, r);
    w874::Result next;
    next.kind = 9;
    next.time = 60;
    next.torque = 499;
    next.angle = 44;
    r = w874::result_record(next);
    append(s.memory, r);
    return s;
}

bool scenario_847(const std::string& name, Scenario847* out) {
    if (name == "empty") {
        *out = Scenario847();
    } else if (name == "example") {
        *out = example_scenario_847();
    } else if (name == "large") {
        *out = example_scenario_847();
        // Appends 600 copies that cycle through the example's three results (i % 3), with offsets
        // 3600, 3630 and so on up to 3600 + 30·599 = 21570, for 603 results in all.
        for (int i = 0; i < 600; ++i) {
            w847::Result r = out->results[static_cast<std::size_t>(i) % out->results.size()];
            r.time_offset = 3600u + 30u * static_cast<std::uint32_t>(i);
            out->results.push_back(r);
        }
    } else if (name == "address-limit") {
        // Save structs the program skips (id 0x89, 70 bytes, one to a chunk) past address 0xFFFF.
        *out = example_scenario_847();
        // The length byte 0x46 is 70, the size of each save. 940 of them take 65,800 bytes, past
        // the 65,535 that 16-bit addresses reach.
        Bytes save(70, 0x00);
        save[0] = 0x89;
        save[1] = 0x46;
        out->raw_records.assign(940, save);
    } else if (name == "short-record") {
        // A joint record (0x8B) whose length byte says 10: its struct needs 36.
        *out = example_scenario_847();
        // The record is ten bytes in all, id and length byte included.
        out->raw_records = {{0x8B, 0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
    } else {
        return false;
    }
    return true;
}

bool scenario_846(const std::string& name, bool results_carry_time, Scenario846* out) {
    if (name == "empty") {
        *out = Scenario846();
    } else if (name == "example") {
        *out = example_scenario_846(results_carry_time);
    } else if (name == "large") {
        // More records than a one-byte index can reach.
        *out = example_scenario_846(results_carry_time);
        w846::Result r;
        r.joint = 1;
        // The example holds 7 records (4 joint or sequence records and 3 results), so 293 copies
        // of this result are added to reach 300.
        r.torque = 10.0f;
        while (out->records.size() < 300) out->records.push_back(w846::result_record(r, results_carry_time));
    } else if (name == "short-presets") {
        *out = example_scenario_846(results_carry_time);
        // Replaces the answer to the presets request with these three bytes.
        out->presets_answer = Bytes{0x00, 0x4C, 0x49};
    } else {
        return false;
    }
    return true;
}

namespace {

// The result the larger scenarios place behind the example's, again and again.
Bytes further_result_874() {
    w874::Result r;
    r.kind = 9;
    r.time = 30;
    r.torque = 500;
    r.angle = 45;
    return w874::result_record(r);
}

}  // namespace

bool scenario_874(const std::string& name, Scenario874* out) {
    if (name == "empty") {
        *out = Scenario874();
    } else if (name == "example") {
        *out = example_scenario_874();
    } else if (name == "large") {
        *out = example_scenario_874();
        // Puts 400 copies of the same result behind the example's two.
        const Bytes one = further_result_874();
        for (int i = 0; i < 400; ++i) append(out->memory, one);
    } else if (name == "image-limit") {
        // More than the 327,680 bytes of the image: results after the example's.
        *out = example_scenario_874();
        // Stops at the first append that takes the size above 0x50000, so the memory is at most
        // one result longer than that.
        const Bytes one = further_result_874();
        while (out->memory.size() <= 0x50000) append(out->memory, one);
    } else if (name == "many-joints") {
        // Joint i of (400 + i) tenths of N·m and program code i; one result, of joint 257.
        *out = example_scenario_874();
        // Drops the example's joint and results; its presets stay.
        out->memory.clear();
        // Joint i has torque 400 + i (401 to 700) and code "%04d" of i, "0001" to "0300". The one
        // result, placed after joint 257, has torque 657, the same as that joint's.
        for (int i = 1; i <= 300; ++i) {
            w874::Settings j;
            j.torque = static_cast<std::uint16_t>(400 + i);
            j.tolerance_upper = 20;
            j.tolerance_lower = 20;
            char code[8];
            std::snprintf(code, sizeof code, "%04d", i);
            j.program_code = code;
            append(out->memory, w874::joint_record(j));
            if (i == 257) {
                w874::Result r;
                r.kind = 8;
                r.time = 630000000;
                r.torque = 657;
                r.angle = 15;
                append(out->memory, w874::result_record(r));
            }
        }
    } else if (name == "short-presets") {
        *out = example_scenario_874();
        // The 874's presets answer is cut to three bytes here.
        out->presets_answer = Bytes{0xF4, 0x01, 0x14};
    } else {
        return false;
    }
    return true;
}

}  // namespace sim
