/*
 * Prints each stage's name to standard output and then signals it done; stage 2 stores the answer
 * first, so result() holds it once stage2Finished(0) is emitted.
 */
#include "AssemblyDialogWorker.h"

#include <iostream>

AssemblyDialogWorker::AssemblyDialogWorker() : QObject(nullptr) {}

AssemblyDialogWorker::~AssemblyDialogWorker() = default;

std::string AssemblyDialogWorker::result() const {
    return answer.toUtf8().toStdString();
}

void AssemblyDialogWorker::startStage1() {
    std::cout << "startStage1" << std::endl;
    emit stage1Finished();
}

void AssemblyDialogWorker::startStage2(QString result) {
    std::cout << "startStage2" << std::endl;
    answer = result;
    emit stage2Finished(0);
}
