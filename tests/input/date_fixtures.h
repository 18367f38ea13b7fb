#pragma once

// What the date field tests share: the host window and the field's place in it, the
// pointer's places, and the picker's children by object name.

#include <QDate>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

// The host window, with room above the field for the picker.
inline const QRect kHostGeometry(0, 0, 800, 800);
inline const QRect kFieldGeometry(100, 500, 200, 32);
// In the host, clear of the field and of the picker above it.
inline const QPoint kElsewhere(700, 100);
// Off every window: each test starts with the pointer there, so that the first move onto
// a new window enters it.
inline const QPoint kOutsideWindows(3000, 3000);
inline const QDate kEarliest(2000, 1, 1);

template <typename T>
T* Child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}
