#pragma once

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>

namespace orvane::test {

// One orvane-panel process on a free loopback port; its request log is its standard output.
class DemoPanel {
public:
    ~DemoPanel() { stop(); }

    bool start(const QString& mediaDir, const QStringList& arguments = {}) {
        m_process.start(binary("orvane-panel"),
                        QStringList{"--listen", "127.0.0.1:0", "--media-dir", mediaDir} + arguments);
        if (!m_process.waitForStarted()) return false;
        // The first start makes the media with ffmpeg.
        QElapsedTimer t;
        t.start();
        while (!m_process.canReadLine() && t.elapsed() < 120000) m_process.waitForReadyRead(200);
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        m_base = line.section(' ', -1);
        if (m_base.endsWith('/')) m_base.chop(1);
        return m_base.startsWith("http://127.0.0.1:");
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    qint64 processId() const { return m_process.processId(); }
    // Scheme, host and port, without a trailing slash.
    QString base() const { return m_base; }
    // A series' seasons and episodes as the panel answers its page; empty when it does not answer.
    QByteArray seriesInfo(const QString& id) const {
        return run("curl", {"-s", m_base +
                                      "/player_api.php?username=demo&password=demo&action=get_series_info"
                                      "&series_id=" +
                                      id})
            .out;
    }
    // Every request line so far.
    QString log() {
        m_log += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_log;
    }

private:
    QProcess m_process;
    QString m_base;
    QString m_log;
};

}  // namespace orvane::test
