/*
 * Implements the shared page push: openOver hands the page to the app root, which runs closed once
 * the page has gone.
 */
#include "DetailScreenModel.h"

#include "views/widgets/AppRoot.h"

namespace orvane {

DetailScreenModel::~DetailScreenModel() = default;

void DetailScreenModel::openOver(QObject* view, const QString& url, const QVariantMap& args,
                                 std::function<void()> closed) {
    if (AppRoot* root = AppRoot::instance()) root->pushPage(url, args, view, std::move(closed));
}

}  // namespace orvane
