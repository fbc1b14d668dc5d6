// The assembly-object question: the record store asks it on the thread that saves a read from
// the wrench, the prompt runs on the GUI thread. A worker on a short-lived thread of its own
// carries the question there and the answer back by queued signals; the saving thread polls
// and serves its own event queue meanwhile, so it never blocks on the GUI thread.

#include <QCoreApplication>
#include <QThread>

#include <iostream>
#include <utility>

#include "AssemblyDialogWorker.h"
#include "ProcessWide.h"
#include "app_Quelvix.h"

namespace {
constexpr unsigned long kPollMs = 100;
constexpr int kAborted = 1;
}  // namespace

bool app_Quelvix::assemblyObjectCallback(std::string& identifier) {
    app_Quelvix* window = mainWindowInstance;
    // The settings window keeps a copy of its check box that any thread may read.
    if (window == nullptr || !window->settingsDialog.isAssemblyObjectDialogEnabled()) {
        return false;
    }

    QThread thread;
    auto* worker = new AssemblyDialogWorker;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::started, worker, &AssemblyDialogWorker::startStage1);
    connect(worker, &AssemblyDialogWorker::stage1Finished, window,
            &app_Quelvix::showAssemblyObjectIdentifierDialog, Qt::QueuedConnection);
    connect(window, &app_Quelvix::assemblyObjectIdentifierDialogFinished, worker,
            &AssemblyDialogWorker::startStage2, Qt::QueuedConnection);
    // The thread object belongs to this thread: the exit request waits in this thread's queue.
    connect(worker, &AssemblyDialogWorker::stage2Finished, &thread, &QThread::exit);
    thread.start();

    while (thread.isRunning()) {
        QThread::msleep(kPollMs);
        QCoreApplication::processEvents();
        std::cout << "Waiting for assembly object" << std::endl;
    }
    thread.wait();

    // The worker's thread has ended: its answer is complete and nothing else touches it.
    std::string answer = worker->result();
    delete worker;
    identifier = std::move(answer);
    return !identifier.empty();
}

void app_Quelvix::showAssemblyObjectIdentifierDialog() {
    const int code = assemblyObjectDialog.exec();
    // Abbrechen, Esc or a close of the prompt link the results to nothing; the field keeps its
    // text for the next prompt.
    emit assemblyObjectIdentifierDialogFinished(code == kAborted ? QString()
                                                                 : assemblyObjectDialog.identifier());
}
