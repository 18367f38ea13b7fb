#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace orvane {

// The shared instance of a tip class. A tip without a parent is a top-level widget,
// which must not outlive the application object: it is deleted from the application's
// destructor, while widgets may still be deleted, and a later application gets a new
// one. A tip with a parent ends with its parent. Either way Get() then reads null.
template <typename T>
class SharedTip {
public:
    static T* Get() { return Slot(); }

    static void Set(T* tip)
    {
        Slot() = tip;
        qAddPostRoutine(&DeleteParentless);
    }

private:
    static QPointer<T>& Slot()
    {
        static QPointer<T> tip;
        return tip;
    }

    static void DeleteParentless()
    {
        T* tip = Slot();
        if (tip && !tip->parent()) delete tip;
    }
};

}  // namespace orvane
