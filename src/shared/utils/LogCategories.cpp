/*
 * Defines the six categories declared in the header, each named orvane.<area> for logging rules.
 */
#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcStore, "orvane.store")
Q_LOGGING_CATEGORY(lcNetwork, "orvane.network")
Q_LOGGING_CATEGORY(lcCatalogue, "orvane.catalogue")
Q_LOGGING_CATEGORY(lcSession, "orvane.session")
Q_LOGGING_CATEGORY(lcPlayer, "orvane.player")
Q_LOGGING_CATEGORY(lcViews, "orvane.views")
