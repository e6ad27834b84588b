// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads from this test program, asked over AT-SPI by
// a helper process while the windows keep answering.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace atspi {

struct Node {
    QString role;
    QString name;
    QString description;
    QStringList states;
    QStringList labelledBy;
    QString text;          // for texts: their beginning
    QString selected;      // for texts: the selected part
    std::vector<int> path; // child indices from the application
    QString event;         // for events: its kind
    QString data;          // for events: what it carries
    bool has(const char* state) const { return states.contains(QLatin1String(state)); }
};

// The whole accessible tree of this process.
std::vector<Node> tree();
// The nodes inside the top-level window called title (the window first).
std::vector<Node> windowNodes(const std::vector<Node>& all, const QString& title);

// Collects the events of the given kinds ("focus:",
// "object:property-change:accessible-description") while it lives.
class Listener {
public:
    explicit Listener(const QStringList& kinds);
    ~Listener();
    bool ready() const { return m_ready; }
    // Waits, answering the helper meanwhile, until an event matches.
    const Node* waitFor(const std::function<bool(const Node&)>& match, int timeoutMs = 20000);
    const std::vector<Node>& events() const { return m_events; }

private:
    void read();
    std::unique_ptr<QProcess> m_probe;
    QByteArray m_pending;
    std::vector<Node> m_events;
    bool m_ready = false;
};

} // namespace atspi
