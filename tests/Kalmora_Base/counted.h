// A counted object that tells when it is deleted.
#pragma once

#include "Misc/Handles"

struct Counted : HandleContent {
    explicit Counted(int* deletions = nullptr) : deletions_(deletions) {}
    ~Counted() override {
        if (deletions_ != nullptr)
            ++*deletions_;
    }
    int value = 0;
    int* deletions_;
};

// Member access on a handle whose object's magic word is overwritten, from a unit of the
// wrench library.
void access_corrupt_handle_from_wrench_library();
