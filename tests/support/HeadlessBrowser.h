#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace orvane::test {

// Debian's headless Chromium driven through its DevTools protocol on a pipe: JSON messages ended
// by a NUL byte, read by the browser on its fd 3 and written on its fd 4. One page; what its
// console reports (errors, exceptions, Content-Security-Policy refusals) is collected. The browser
// runs in a process group of its own, so closing it ends every helper process it started.
class HeadlessBrowser {
public:
    static constexpr int kCallMs = 15000;

    HeadlessBrowser() = default;
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;
    ~HeadlessBrowser() { close(); }

    // Empty when it started with one page attached; else why not.
    QString start(const QString& logFile) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (program.isEmpty())
            return QStringLiteral("chromium is not installed (scripts/bootstrap.sh installs it)");
        if (!m_profile.isValid()) return QStringLiteral("no temporary folder for the browser profile");
        int toBrowser[2];
        int fromBrowser[2];
        if (::pipe2(toBrowser, O_CLOEXEC) != 0) return QStringLiteral("no pipe");
        if (::pipe2(fromBrowser, O_CLOEXEC) != 0) {
            ::close(toBrowser[0]);
            ::close(toBrowser[1]);
            return QStringLiteral("no pipe");
        }
        m_write = toBrowser[1];
        m_read = fromBrowser[0];
        const int childIn = toBrowser[0];
        const int childOut = fromBrowser[1];
        m_process = std::make_unique<QProcess>();
        m_process->setStandardOutputFile(logFile);
        m_process->setStandardErrorFile(logFile, QIODevice::Append);
        m_process->setChildProcessModifier([childIn, childOut] {
            ::setpgid(0, 0);
            // A test killed outright takes the browser with it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Moved above 4 first, so that neither lands on the other's place; dup2 clears
            // close-on-exec on 3 and 4 only.
            const int in = ::fcntl(childIn, F_DUPFD_CLOEXEC, 10);
            const int out = ::fcntl(childOut, F_DUPFD_CLOEXEC, 10);
            ::dup2(in, 3);
            ::dup2(out, 4);
        });
        // Nothing written outside the temporary profile, the crash handler's database included.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_profile.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_profile.filePath(QStringLiteral("cache")));
        m_process->setProcessEnvironment(env);
        // Root in CI: no sandbox. Nothing but loopback: no background traffic, no first-run pages.
        m_process->start(
            program,
            {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
             QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
             QStringLiteral("--no-default-browser-check"), QStringLiteral("--disable-background-networking"),
             QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
             QStringLiteral("--disable-extensions"), QStringLiteral("--remote-debugging-pipe"),
             QStringLiteral("--window-size=1280,900"), QStringLiteral("--user-data-dir=") + m_profile.path(),
             QStringLiteral("about:blank")});
        ::close(childIn);
        ::close(childOut);
        if (!m_process->waitForStarted(10000)) return QStringLiteral("chromium did not start");
        m_group = pid_t(m_process->processId());
        ::fcntl(m_read, F_SETFL, ::fcntl(m_read, F_GETFL) | O_NONBLOCK);

        // The first answer waits for the browser to come up, slow on a busy machine.
        const QJsonObject target = call(QStringLiteral("Target.createTarget"),
                                        {{QStringLiteral("url"), QStringLiteral("about:blank")}},
                                        /*page=*/false, 4 * kCallMs);
        const QString targetId =
            target.value(QStringLiteral("result"))[QStringLiteral("targetId")].toString();
        if (targetId.isEmpty()) return QStringLiteral("no page: ") + m_failure;
        const QJsonObject attached =
            call(QStringLiteral("Target.attachToTarget"),
                 {{QStringLiteral("targetId"), targetId}, {QStringLiteral("flatten"), true}}, false);
        m_session = attached.value(QStringLiteral("result"))[QStringLiteral("sessionId")].toString();
        if (m_session.isEmpty()) return QStringLiteral("cannot attach to the page: ") + m_failure;
        for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable"})
            if (!call(QLatin1String(domain)).contains(QStringLiteral("result")))
                return QLatin1String(domain) + QStringLiteral(" failed: ") + m_failure;
        // Violations also reach the console this way when the browser's own report is terse.
        call(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"),
             {{QStringLiteral("source"),
               QStringLiteral("document.addEventListener('securitypolicyviolation', e => console.error("
                              "'Content-Security-Policy blocked ' + e.blockedURI + ' (' + "
                              "e.effectiveDirective + ')'))")}});
        return {};
    }

    // The browser's answer object ({"result": ...} or {"error": ...}); empty when none came in
    // time. `page`: to the attached page, else to the browser.
    QJsonObject call(const QString& method, const QJsonObject& params = {}, bool page = true,
                     int timeoutMs = kCallMs) {
        const int id = ++m_lastId;
        QJsonObject message{{QStringLiteral("id"), id},
                            {QStringLiteral("method"), method},
                            {QStringLiteral("params"), params}};
        if (page) message.insert(QStringLiteral("sessionId"), m_session);
        if (!send(QJsonDocument(message).toJson(QJsonDocument::Compact))) {
            m_failure = QStringLiteral("the pipe to the browser is closed");
            return {};
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (auto m = nextMessage()) {
                if (m->value(QStringLiteral("id")).toInt() != id) {
                    note(*m);
                    continue;
                }
                if (m->contains(QStringLiteral("error")))
                    m_failure = method + u' ' +
                                QString::fromUtf8(QJsonDocument(m->value(QStringLiteral("error")).toObject())
                                                      .toJson(QJsonDocument::Compact));
                return *m;
            }
            if (!readFor(int(timeoutMs - clock.elapsed()))) break;
        }
        m_failure = method + QStringLiteral(": no answer");
        return {};
    }

    // The value of a script run in the page; nothing when it threw or the page was changing.
    std::optional<QJsonValue> evaluate(const QString& expression) {
        const QJsonObject answer =
            call(QStringLiteral("Runtime.evaluate"),
                 {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}});
        const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        if (result.isEmpty() || result.contains(QStringLiteral("exceptionDetails"))) return std::nullopt;
        return result.value(QStringLiteral("result"))[QStringLiteral("value")];
    }

    // Until the expression is true in the page, or the deadline passes.
    bool waitFor(const QString& expression, int timeoutMs = 2 * kCallMs) {
        QElapsedTimer clock;
        clock.start();
        do {
            const auto value = evaluate(expression);
            if (value && value->toBool()) return true;
            readFor(100);
            drain();
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

    bool navigate(const QString& url) {
        const QJsonObject answer = call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}});
        return answer.contains(QStringLiteral("result")) &&
               !answer.value(QStringLiteral("result")).toObject().contains(QStringLiteral("errorText"));
    }

    // Marks the current document; loadedAfterMark() is true once another one has fully loaded.
    bool mark() { return evaluate(QStringLiteral("window.beforeThisStep = true")).has_value(); }
    bool waitForNextDocument() {
        return waitFor(QStringLiteral("!window.beforeThisStep && document.readyState === 'complete'"));
    }

    // A click where a person would click: the middle of the element, which must be the topmost
    // thing there. Empty when done; else why not.
    QString click(const QString& selector) {
        const auto at = evaluate(
            QStringLiteral("(() => { const e = document.querySelector(%1); if (!e) return 'missing';"
                           " e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect();"
                           " const x = r.left + r.width / 2, y = r.top + r.height / 2;"
                           " const top = document.elementFromPoint(x, y);"
                           " if (!top || !(top === e || e.contains(top))) return 'covered';"
                           " return [x, y]; })()")
                .arg(quoted(selector)));
        if (!at) return QStringLiteral("no page to click in");
        if (at->isString()) return selector + u' ' + at->toString();
        const double x = at->toArray().at(0).toDouble();
        const double y = at->toArray().at(1).toDouble();
        for (const char* type : {"mouseMoved", "mousePressed", "mouseReleased"}) {
            QJsonObject event{{QStringLiteral("type"), QLatin1String(type)},
                              {QStringLiteral("x"), x},
                              {QStringLiteral("y"), y}};
            if (qstrcmp(type, "mouseMoved") != 0) {
                event.insert(QStringLiteral("button"), QStringLiteral("left"));
                event.insert(QStringLiteral("clickCount"), 1);
            }
            if (!call(QStringLiteral("Input.dispatchMouseEvent"), event).contains(QStringLiteral("result")))
                return m_failure;
        }
        return {};
    }

    // Types into the element as a keyboard would, replacing what it held.
    bool type(const QString& selector, const QString& text) {
        const auto focused =
            evaluate(QStringLiteral("(() => { const e = document.querySelector(%1); if (!e) return false;"
                                    " e.focus(); e.select(); return document.activeElement === e; })()")
                         .arg(quoted(selector)));
        if (!focused || !focused->toBool()) return false;
        return call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}})
            .contains(QStringLiteral("result"));
    }

    bool screenshot(const QString& path) {
        const QJsonObject answer = call(QStringLiteral("Page.captureScreenshot"),
                                        {{QStringLiteral("format"), QStringLiteral("png")}});
        const QByteArray png = QByteArray::fromBase64(
            answer.value(QStringLiteral("result"))[QStringLiteral("data")].toString().toLatin1());
        QFile file(path);
        return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    }

    // Console errors, uncaught exceptions and refused resources since the last call.
    QStringList takeProblems() {
        readFor(0);
        drain();
        return std::exchange(m_problems, {});
    }

    // Text as a script literal.
    static QString quoted(const QString& text) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    }

    QString lastFailure() const { return m_failure; }
    QString profilePath() const { return m_profile.path(); }

    // Asks the browser to quit, then ends whatever of it is left; the profile goes with it.
    void close() {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            call(QStringLiteral("Browser.close"), {}, false, 5000);
            if (!m_process->waitForFinished(10000)) m_process->kill();
            m_process->waitForFinished(5000);
        }
        // Helpers that outlived the browser.
        for (int i = 0; i < 50; ++i) {
            const QList<pid_t> left = leftovers();
            if (left.isEmpty()) break;
            for (pid_t pid : left) ::kill(pid, SIGKILL);
            QThread::msleep(100);
        }
        if (m_write >= 0) ::close(m_write);
        if (m_read >= 0) ::close(m_read);
        m_write = m_read = -1;
        m_process.reset();
        m_profile.remove();
    }

    // Live processes of this browser: its process group, and the crash handlers, which start
    // sessions of their own but name the profile in their arguments. Zombies are left to whoever
    // reaps them.
    QList<pid_t> leftovers() const {
        QList<pid_t> out;
        if (m_group <= 0) return out;
        const QByteArray profile = m_profile.path().toLocal8Bit();
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool isPid = false;
            const pid_t pid = pid_t(entry.toInt(&isPid));
            if (!isPid) continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly)) continue;
            // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 3 || fields[0] == "Z") continue;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (fields[2].toInt() == m_group ||
                (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(profile)))
                out << pid;
        }
        return out;
    }

private:
    bool send(const QByteArray& json) {
        QByteArray bytes = json + '\0';
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_write, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += n;
        }
        return true;
    }

    // Waits up to timeoutMs for bytes from the browser; false when the pipe closed.
    bool readFor(int timeoutMs) {
        if (m_read < 0) return false;
        pollfd p{m_read, POLLIN, 0};
        if (::poll(&p, 1, std::max(0, timeoutMs)) <= 0) return true;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(m_read, buffer, sizeof buffer);
            if (n > 0) {
                m_incoming.append(buffer, n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) return false;
            break;  // EAGAIN: all read for now
        }
        return true;
    }

    void drain() {
        while (auto m = nextMessage()) note(*m);
    }

    std::optional<QJsonObject> nextMessage() {
        const qsizetype end = m_incoming.indexOf('\0');
        if (end < 0) return std::nullopt;
        const QJsonObject message = QJsonDocument::fromJson(m_incoming.left(end)).object();
        m_incoming.remove(0, end + 1);
        return message;
    }

    // Events that tell of a fault become problems; answers here are late ones to calls that gave up.
    void note(const QJsonObject& message) {
        if (message.contains(QStringLiteral("id"))) return;
        const QString method = message.value(QStringLiteral("method")).toString();
        const QJsonObject params = message.value(QStringLiteral("params")).toObject();
        if (method == QLatin1String("Runtime.consoleAPICalled")) {
            const QString type = params.value(QStringLiteral("type")).toString();
            if (type != QLatin1String("error") && type != QLatin1String("assert")) return;
            QStringList args;
            for (const QJsonValue& a : params.value(QStringLiteral("args")).toArray())
                args << a[QStringLiteral("value")].toVariant().toString();
            m_problems << QStringLiteral("console.%1: %2").arg(type, args.join(u' '));
        } else if (method == QLatin1String("Runtime.exceptionThrown")) {
            const QJsonObject details = params.value(QStringLiteral("exceptionDetails")).toObject();
            m_problems
                << QStringLiteral("exception: ") + details.value(QStringLiteral("text")).toString() + u' ' +
                       details.value(QStringLiteral("exception"))[QStringLiteral("description")].toString();
        } else if (method == QLatin1String("Log.entryAdded")) {
            const QJsonObject entry = params.value(QStringLiteral("entry")).toObject();
            const QString level = entry.value(QStringLiteral("level")).toString();
            const QString source = entry.value(QStringLiteral("source")).toString();
            if (level == QLatin1String("error") || source == QLatin1String("security"))
                m_problems << QStringLiteral("%1 %2: %3 %4")
                                  .arg(source, level, entry.value(QStringLiteral("text")).toString(),
                                       entry.value(QStringLiteral("url")).toString());
        } else if (method == QLatin1String("Inspector.targetCrashed")) {
            m_problems << QStringLiteral("the page crashed");
        }
    }

    QTemporaryDir m_profile;
    std::unique_ptr<QProcess> m_process;
    pid_t m_group = -1;
    int m_write = -1;
    int m_read = -1;
    int m_lastId = 0;
    QString m_session;
    QByteArray m_incoming;
    QStringList m_problems;
    QString m_failure;
};

}  // namespace orvane::test
