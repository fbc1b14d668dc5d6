#pragma once
// Carries one assembly-object question from the thread that saves results to the user
// interface and the answer back. It lives on a short-lived thread of its own: stage 1 tells
// the user interface to ask, stage 2 takes the answer; the waiting thread reads `result` once
// that thread has ended.

#include <QObject>
#include <QString>

#include <string>

class AssemblyDialogWorker : public QObject {
    Q_OBJECT

public:
    AssemblyDialogWorker();
    ~AssemblyDialogWorker() override;

    // The answer in UTF-8, as the wrench library takes it.
    std::string result() const;

signals:
    void stage1Finished();
    void stage2Finished(int exit);

public slots:
    void startStage1();
    void startStage2(QString result);

private:
    QString answer;
};
