/*
 * Exercises keyboard and focus handling in the shell and its dialogs. FocusNav's arrow moves are
 * checked over rows of given sizes, and FocusModel's selection is split into an immediate redraw,
 * an optional scroll and a delayed input-focus request. Further tests cover the option dialog's
 * keys and choice lists, the PIN prompt checked against the stored lock code, and language
 * selection. initTestCase registers a core store in a temporary directory and a UtilRepository
 * before any slot runs, and the PIN tests change the stored lock code and set it back to empty.
 */
#include "CoreStoreFixture.h"
#include "TestSupport.h"
#include "l10n/CurrentLanguage.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/shell/PinCodeModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/FocusModel.h"
#include "views/widgets/FocusNav.h"
#include "views/widgets/OptionDialogModel.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

using namespace orvane;
using Pos = FocusNav::Pos;
// Lets Pos travel through QTest data columns.
Q_DECLARE_METATYPE(FocusNav::Pos)

namespace QTest {
// Prints a Pos as row/index in failed comparisons; qstrdup allocates the copy with new[], which
// QTest frees after printing.
template <>
char* toString(const FocusNav::Pos& p) {
    return qstrdup(QByteArray::number(p.row) + "/" + QByteArray::number(p.index));
}
}  // namespace QTest

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The store lives under m_dir, which exists as long as the test object.
        m_storage = test::registerCoreStore(m_dir.path() + "/localData");
        QVERIFY(m_storage);
        ServiceRegistry::instance().registerInstance(std::make_shared<UtilRepository>());
    }

    void arrowMoves_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<Pos>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Pos>("to");
        // Three rows holding 3, 0 and 2 items; an index of -1 means nothing in that row is
        // focused.
        const QList<int> rows = {3, 0, 2};
        // With nothing focused, either sideways key focuses the first item.
        QTest::newRow("right from nothing") << rows << Pos{0, -1} << int(AppKey::Right) << Pos{0, 0};
        QTest::newRow("left from nothing") << rows << Pos{0, -1} << int(AppKey::Left) << Pos{0, 0};
        QTest::newRow("right stops at end") << rows << Pos{0, 2} << int(AppKey::Right) << Pos{0, 2};
        QTest::newRow("left stops at start") << rows << Pos{0, 0} << int(AppKey::Left) << Pos{0, 0};
        // Down from the last item of row 0 skips the empty row and lands on index 0 of row 2, not
        // on the same column.
        QTest::newRow("down skips empty row") << rows << Pos{0, 2} << int(AppKey::Down) << Pos{2, 0};
        // Up likewise lands on index 0 even though row 0 has an item at index 1.
        QTest::newRow("up skips empty row") << rows << Pos{2, 1} << int(AppKey::Up) << Pos{0, 0};
        QTest::newRow("down from last row stays") << rows << Pos{2, 1} << int(AppKey::Down) << Pos{2, 1};
        QTest::newRow("up from first row stays") << rows << Pos{0, 1} << int(AppKey::Up) << Pos{0, 1};
        // In an empty row sideways keys change nothing, and the index stays -1.
        QTest::newRow("empty row ignores sideways") << rows << Pos{1, -1} << int(AppKey::Right) << Pos{1, -1};
        // Keys other than arrows leave the position as it is.
        QTest::newRow("enter is not a move") << rows << Pos{0, 1} << int(AppKey::Enter) << Pos{0, 1};
    }
    void arrowMoves() {
        QFETCH(QList<int>, rows);
        QFETCH(Pos, from);
        QFETCH(int, key);
        QFETCH(Pos, to);
        QCOMPARE(FocusNav::move(rows, from, AppKey(key)), to);
    }

    void focusMovesInThreeStepsAndTheLatestWins() {
        FocusModel focus;
        QSignalSpy moved(&focus, &FocusModel::focusChanged);
        QSignalSpy scrolled(&focus, &FocusModel::scrollRequested);
        QSignalSpy focused(&focus, &FocusModel::focusRequested);
        // The third argument asks for a scroll; the redraw fires at once, while the focus request
        // waits kFocusDelayMs.
        focus.selectItem(1, 4, true);
        QCOMPARE(moved.count(), 1);  // redrawn at once
        QCOMPARE(focus.index(), 4);
        QCOMPARE(scrolled.count(), 1);
        QCOMPARE(focused.count(), 0);   // input focus only after the delay
        focus.selectItem(1, 5, false);  // pointer: no scroll
        QCOMPARE(scrolled.count(), 1);
        // QTRY_COMPARE polls until the delayed request arrives, and it carries the latest position
        // 1/5, not 1/4.
        QTRY_COMPARE(focused.count(), 1);
        QCOMPARE(focused.first(), (QVariantList{1, 5}));
        // Waiting two more delays shows the earlier selection never fires late, so a new selection
        // replaces the pending one.
        QTest::qWait(FocusModel::kFocusDelayMs * 2);
        QCOMPARE(focused.count(), 1);
    }

    void focusStepOfAClosedScreenDoesNothing() {
        // Deleting the model within the delay must cancel its pending focus request, so nothing
        // fires afterwards.
        auto* focus = new FocusModel;
        int fired = 0;
        connect(focus, &FocusModel::focusRequested, this, [&] { ++fired; });
        focus->selectItem(0, 1);
        delete focus;
        QTest::qWait(FocusModel::kFocusDelayMs * 2);
        QCOMPARE(fired, 0);
    }

    void optionDialogKeys() {
        OptionDialogModel model;
        // The tester checks the model's consistency on each change made below.
        QAbstractItemModelTester tester(&model);
        model.setLabels({"A", "B", "C"});
        model.setChecked({0});
        QSignalSpy accepted(&model, &OptionDialogModel::accepted);
        QSignalSpy rejected(&model, &OptionDialogModel::rejected);
        // Four Down presses, starting from the first of three rows.
        for (int key : {AppKey::Down, AppKey::Down, AppKey::Down, AppKey::Down}) model.handleKeyboard(key);
        QCOMPARE(model.focus()->index(), 2);  // stops at the last
        model.handleKeyboard(AppKey::Space);
        QCOMPARE(model.checked(), QList<int>{2});  // single choice replaces
        // Three Up presses from index 2 stop at 0.
        model.handleKeyboard(AppKey::Up);
        model.handleKeyboard(AppKey::Up);
        model.handleKeyboard(AppKey::Up);
        QCOMPARE(model.focus()->index(), 0);
        model.handleKeyboard(AppKey::Escape);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 0);  // Escape stores nothing
    }

    void multipleChoiceTogglesInPickOrder() {
        OptionDialogModel model;
        // With multiple set, toggle adds or removes an index instead of replacing the choice.
        model.setProperty("multiple", true);
        model.setLabels({"A", "B", "C"});
        model.toggle(2);
        model.toggle(0);
        // Toggling 2 again removes it, leaving 0 and then 1 in the order picked.
        model.toggle(2);
        model.toggle(1);
        QCOMPARE(model.checked(), (QList<int>{0, 1}));
        QSignalSpy accepted(&model, &OptionDialogModel::accepted);
        model.accept();
        // accepted carries the checked list as its first argument.
        QCOMPARE(accepted.first().first().value<QList<int>>(), (QList<int>{0, 1}));
    }

    void pinPromptAcceptsOnlyThePin() {
        // Empties the stored lock code; with it empty, the prompt accepts 5826 below.
        m_storage->saveCoreData(StorageKeys::lockCode, "");
        PinCodeModel prompt;
        QVERIFY(!prompt.wrong());
        QVERIFY(!prompt.checkPin("0000"));
        QVERIFY(prompt.wrong());
        // An empty entry is refused too.
        QVERIFY(!prompt.checkPin(""));
        QVERIFY(prompt.checkPin("5826"));
        QVERIFY(prompt.wrong());  // the error stays until the prompt closes

        // Once a code is stored, only that code is accepted and 5826 is refused.
        m_storage->saveCoreData(StorageKeys::lockCode, "42");
        PinCodeModel changed;
        QVERIFY(!changed.checkPin("5826"));
        QVERIFY(changed.checkPin("42"));
        // Restores the empty code so later tests start from the same state.
        m_storage->saveCoreData(StorageKeys::lockCode, "");
    }

    // The prompt's view reports the entry; the model answers the prompt's dialog only for the PIN.
    void pinPromptAnswersItsDialog() {
        m_storage->saveCoreData(StorageKeys::lockCode, "");
        Shell shell;
        int opened = 0;
        // Counts how often the lock dialog's callback runs; the returned id identifies that
        // dialog.
        const int id = shell.showLockAlert([&] { ++opened; });
        PinCodeModel prompt;
        // Gives the prompt the shell's dialog list and the id, so a correct submit can close that
        // dialog.
        prompt.setProperty("dialogs", QVariant::fromValue(shell.dialogs()));
        prompt.setProperty("dialogId", id);
        // A wrong PIN leaves the dialog open and the callback unrun.
        QVERIFY(!prompt.submit("0000"));
        QVERIFY(shell.dialogs()->isOpen(id));
        QCOMPARE(opened, 0);
        QVERIFY(prompt.submit("5826"));
        QVERIFY(!shell.dialogs()->isOpen(id));
        QCOMPARE(opened, 1);
    }

    void languageAtFirstStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        // A stored language overrides the system locale.
        QTest::newRow("stored wins") << "fr"
                                     << "de_DE"
                                     << "fr";
        QTest::newRow("german system") << ""
                                       << "de_DE"
                                       << "de";
        // The region is dropped from the system locale, so pt_BR chooses pt.
        QTest::newRow("brazil gives pt") << ""
                                         << "pt_BR"
                                         << "pt";
        QTest::newRow("hebrew") << ""
                                << "he_IL"
                                << "he";
        // A locale without a catalogue, like the C locale below, falls back to en.
        QTest::newRow("unsupported") << ""
                                     << "ja_JP"
                                     << "en";
        QTest::newRow("no language") << ""
                                     << "C"
                                     << "en";
    }
    void languageAtFirstStart() {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QCOMPARE(CurrentLanguage::chooseAtStart(stored, QLocale(system)), chosen);
    }

    void catalogueForACode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        // Codes match regardless of case; the Brazilian code maps to its own pt_BR catalogue,
        // while plain pt stays pt.
        QTest::newRow("brazil") << "pt_br"
                                << "pt_BR";
        QTest::newRow("brazil as picked") << "pt_BR"
                                          << "pt_BR";
        QTest::newRow("portugal") << "pt"
                                  << "pt";
        QTest::newRow("german") << "DE"
                                << "de";
        // A code absent from the list yields ar here, not en.
        QTest::newRow("gone from the list") << "xx"
                                            << "ar";
    }
    void catalogueForACode() {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QCOMPARE(CurrentLanguage::catalogueFor(code), catalogue);
    }

private:
    // Temporary directory for the store's files, removed when the test object is destroyed.
    QTemporaryDir m_dir;
    // Store that the PIN tests write the lock code into.
    std::shared_ptr<StorageRepository> m_storage;
};

// Unlike the GUI-less variant, creates an application object with GUI support before running the
// slots.
QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
