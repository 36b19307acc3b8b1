// Arbitrary bytes as a playlist address (up to the first line break) and a panel's login answer
// (the rest). Besides crashes and undefined behaviour: an address of the query form that splits
// gives an API address that splits back to the same host and account, and a login answer either
// reads or says why not.
#include "FuzzCheck.h"
#include "repositories/playlist/PanelAddress.h"

#include <cstdint>

using namespace orvane;
using orvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\n');
    const QString address = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QByteArray answer = cut < 0 ? QByteArray() : input.mid(cut + 1);

    const auto panel = PanelAddress::split(address);
    const bool queryForm =
        address.contains(QLatin1String("username=")) && address.contains(QLatin1String("password="));
    if (panel && queryForm) {
        const auto again = PanelAddress::split(panel->apiUrl());
        check(again.has_value(), "the API address of a panel does not split");
        check(again->host == panel->host, "the API address names another host");
        check(again->username == panel->username && again->password == panel->password,
              "the API address names another account");
    }

    QString problem;
    const auto login = PanelLoginAnswer::read(answer, &problem);
    check(login.has_value() == problem.isEmpty(), "a login answer neither reads nor says why");
    return 0;
}
