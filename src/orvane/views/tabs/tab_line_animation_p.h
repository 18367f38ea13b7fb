#pragma once

#include <QEasingCurve>
#include <QFrame>
#include <QPropertyAnimation>
#include <QRect>

namespace orvane {

// The slide of a tab bar's indicator line: 100 ms on its geometry, easing out.
inline QPropertyAnimation* NewTabLineAnimation(QFrame* line)
{
    constexpr int kSlideDuration = 100;  // ms
    auto* animation = new QPropertyAnimation(line, "geometry", line);
    animation->setDuration(kSlideDuration);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    return animation;
}

// Moves the line to `target`, sliding from where it stands when `animated`, at once
// otherwise (stopping a slide under way, so that it does not overwrite the new place).
inline void MoveTabLine(QFrame* line, QPropertyAnimation* animation, const QRect& target, bool animated)
{
    animation->stop();
    if (animated) {
        animation->setStartValue(line->geometry());
        animation->setEndValue(target);
        animation->start();
    } else {
        line->setGeometry(target);
    }
}

}  // namespace orvane
