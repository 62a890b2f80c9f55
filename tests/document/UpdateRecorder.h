// Counts the updates a calendar document sends its views.
#pragma once

#include <QObject>

#include "document/CalendarDocument.h"

class UpdateRecorder : public QObject {
public:
    // Counts the updates of `document` (or of none) from now on.
    void SetDocument(CalendarDocument* document)
    {
        disconnect(m_connection);
        if (document)
            m_connection = connect(document, &CalendarDocument::updated, this, [this] { ++updates; });
    }
    int Updates() const { return updates; }

    int updates = 0;

private:
    QMetaObject::Connection m_connection;
};
