// SPDX-License-Identifier: GPL-3.0-or-later
#include "Atspi.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace atspi {
namespace {

QStringList probeArgs(const QStringList& rest)
{
    // The script comes first because the program started is the Python interpreter.
    return QStringList{QStringLiteral(CRAMDECK_ATSPI_PROBE)} + rest;
}

Node parse(const QByteArray& line)
{
    // A line that is not a JSON object reads as an empty one, giving a Node with empty fields.
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    Node n;
    n.role = o.value(QLatin1String("role")).toString();
    n.name = o.value(QLatin1String("name")).toString();
    n.description = o.value(QLatin1String("description")).toString();
    for (const QJsonValue& v : o.value(QLatin1String("states")).toArray())
        n.states << v.toString();
    for (const QJsonValue& v : o.value(QLatin1String("labelledBy")).toArray())
        n.labelledBy << v.toString();
    n.text = o.value(QLatin1String("text")).toString();
    n.selected = o.value(QLatin1String("selected")).toString();
    for (const QJsonValue& v : o.value(QLatin1String("path")).toArray())
        n.path.push_back(v.toInt());
    n.event = o.value(QLatin1String("event")).toString();
    // The value may be a number as well as a string; going through QVariant turns 1 into "1",
    // where toString() alone would give nothing.
    n.data = o.value(QLatin1String("data")).toVariant().toString();
    return n;
}

QString pid()
{
    return QString::number(QCoreApplication::applicationPid());
}

} // namespace

std::vector<Node> tree()
{
    QProcess probe;
    probe.start(QStringLiteral(CRAMDECK_PYTHON), probeArgs({QStringLiteral("tree"), pid()}));
    // The windows must go on answering while the helper asks them.
    QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, 20000);
    std::vector<Node> nodes;
    // Output ending in a newline splits into a last empty piece, which must not become a Node.
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            nodes.push_back(parse(line));
    return nodes;
}

std::vector<Node> windowNodes(const std::vector<Node>& all, const QString& title)
{
    std::vector<Node> out;
    std::vector<int> root;
    bool found = false;
    for (const Node& n : all) {
        // A path of one index is a direct child of the application. Only the first such node with
        // this title counts.
        if (!found && n.path.size() == 1 && n.name == title) {
            root = n.path;
            found = true;
        }
        // With root {2}, the paths {2} and {2,0,1} are kept and {3,0} is not. The size test must
        // come first, or std::equal could read past a shorter path.
        if (found && n.path.size() >= root.size() && std::equal(root.begin(), root.end(), n.path.begin()))
            out.push_back(n);
    }
    return out;
}

Listener::Listener(const QStringList& kinds) : m_probe(std::make_unique<QProcess>())
{
    QObject::connect(m_probe.get(), &QProcess::readyReadStandardOutput, m_probe.get(), [this] { read(); });
    m_probe->start(QStringLiteral(CRAMDECK_PYTHON),
                   probeArgs(QStringList{QStringLiteral("listen"), pid()} + kinds));
    // Ends on the helper's "ready" line, on its exit or after 20 seconds, so callers check ready()
    // afterwards.
    QTest::qWaitFor([this] { return m_ready || m_probe->state() == QProcess::NotRunning; }, 20000);
}

Listener::~Listener()
{
    // Closing the helper's input comes first, giving it 3 seconds to end by itself before it is
    // killed.
    m_probe->closeWriteChannel();
    if (!m_probe->waitForFinished(3000))
        m_probe->kill();
}

void Listener::read()
{
    m_pending += m_probe->readAllStandardOutput();
    qsizetype end;
    // Output arrives in arbitrary chunks: "rea" stays in m_pending until "dy" and its newline
    // follow.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line == "ready")
            m_ready = true;
        else if (!line.isEmpty())
            m_events.push_back(parse(line));
    }
}

const Node* Listener::waitFor(const std::function<bool(const Node&)>& match, int timeoutMs)
{
    // Starts at the oldest event, so one that came before this call can match too. Kept outside
    // the lambda so that each event is tested once per call.
    size_t seen = 0;
    const Node* hit = nullptr;
    QTest::qWaitFor(
        [&] {
            for (; seen < m_events.size(); ++seen)
                if (match(m_events[seen])) {
                    // Points into m_events, which may move its elements when read() appends; use
                    // or copy the result before waiting again.
                    hit = &m_events[seen];
                    return true;
                }
            return false;
        },
        timeoutMs);
    // Still null when the time ran out without a match.
    return hit;
}

} // namespace atspi
