#pragma once
// Drives the window's joint and sequence editors from inside their runs, as a user does.

#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace editorscript {

// Only a hang guard for one run of an editor.
constexpr int kRunLimitMs = 60000;

// Drives an editor from inside its runs: each time the window is shown, the next step runs
// from the event loop. A step must end the run. A run with no step left, or one that does not
// end in time, fails the test and is closed, which ends it as an abort.
class EditorScript : public QObject {
public:
    EditorScript(QWidget& editor, std::vector<std::function<void()>> steps)
        : editor_(editor), steps_(steps.begin(), steps.end()) {
        editor_.installEventFilter(this);
        guard_.setSingleShot(true);
        connect(&guard_, &QTimer::timeout, this, [this] {
            ADD_FAILURE() << "an editor run did not end";
            editor_.close();
        });
    }
    ~EditorScript() override {
        editor_.removeEventFilter(this);
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " editor steps never ran";
    }
    // Window titles at the start of each run.
    const QStringList& titles() const { return titles_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &editor_ && event->type() == QEvent::Show) {
            titles_ << editor_.windowTitle();
            guard_.start(kRunLimitMs);
            if (steps_.empty()) {
                ADD_FAILURE() << "an editor run more than expected";
                QTimer::singleShot(0, &editor_, [this] { editor_.close(); });
            } else {
                std::function<void()> step = steps_.front();
                steps_.pop_front();
                QTimer::singleShot(0, &editor_, step);
            }
        }
        return false;
    }

private:
    QWidget& editor_;
    std::deque<std::function<void()>> steps_;
    QTimer guard_;
    QStringList titles_;
};

}  // namespace editorscript
