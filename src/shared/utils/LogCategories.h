#pragma once

#include <QLoggingCategory>

// One category per area, so a failure names where it happened. Every handled failure (a request
// that failed, an answer that could not be read, a store write that did not happen, a stream the
// engine refused) leaves one warning line with its reason; QT_LOGGING_RULES picks what shows,
// for example "orvane.network.warning=false".
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcViews)
