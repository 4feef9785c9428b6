#pragma once

#include <QString>

#include "support/refusal.h"

// The refusal of a text as an error box shows it, with its closing full stop.
inline QString ShownRefusalOf(const QString& text) {
    return QString::fromStdString(RefusalOf(text.toStdString())) + u'.';
}
