// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTextBrowser>

#include <vector>

// A link of the shown help, by its place in the document.
struct HelpLink {
    int start = 0; // first character
    int end = 0;   // one past the last
    QString href;
    QString text;
};

// The help text. Qt offers a read-only text browser to screen readers as a
// label with no links in it, so every Tab is heard as the label's name; this
// one reads as a document whose links are children that take the focus as
// Tab selects them, each read by its text.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The links in document order (rebuilt when the text changes).
    const std::vector<HelpLink>& links() const;
    // The link the keyboard has selected, or -1.
    int focusedLink() const;
    // Selects link i and follows it, as Enter on it does.
    void openLink(int i);

Q_SIGNALS:
    // The keyboard moved onto another link (or off every link: -1).
    void focusedLinkChanged(int link);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void selectionMoved();
    void moveCaretToAnchor(const QString& name);

    mutable std::vector<HelpLink> m_links;
    mutable bool m_linksKnown = false;
    int m_focused = -1;
    bool m_caretInSection = false; // put there by a link, not moved since
};
