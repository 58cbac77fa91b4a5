#pragma once

#include "core/db/result_set.h"
#include "core/ui/control.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QListView>

namespace morvel {

/// One entry of a list: what is shown, and the hidden key that is the control's value.
struct option {
    QString text;
    QString key;
    /// The name of a picture beside it.
    QString icon;
    /// What a filter looks at, when that is not the whole text.
    QString searched;
};

using options = QList<option>;

options options_of(const result_set& rows, QAnyStringView text_column, QAnyStringView key_column);
options options_of(const result_set& rows, const std::function<option(const record&)>& each);

/// A drop-down list. Nothing is chosen until the user or the screen chooses.
class cmb : public field<cmb, QComboBox, QString> {
public:
    explicit cmb(const options& entries = {});

    /// Replaces the entries and chooses none.
    cmb& set_options(const options& entries);
    QString value() const override { return currentData().toString(); }

    /// Chooses an entry as the user would, change handlers included.
    void choose_first() { setCurrentIndex(count() > 0 ? 0 : -1); }
    /// With exactly one entry, chooses it and locks the list; otherwise unlocks it.
    void choose_if_only();

    void showPopup() override;

protected:
    /// A text that the box has not the room for ends in "…", instead of being cut through a letter.
    void paintEvent(QPaintEvent* event) override;

private:
    void show_value(const QString& key) override { setCurrentIndex(findData(key)); }
};

/// A list box.
class lst : public field<lst, QListView, QString> {
public:
    explicit lst(const options& entries = {});

    /// Replaces the entries and chooses none.
    lst& set_options(const options& entries);
    /// Replaces the entries, keeping the chosen key and the scroll position.
    void refresh(const options& entries);
    /// Shows only the entries that hold the pattern (see contains_pattern), and chooses none.
    void set_filter(const QString& pattern);
    lst& lines(int count) { return lines_ = count, *this; }
    /// A double click on an entry, or Enter.
    lst& on_activate(std::function<void()> handler) { return activated_.add(std::move(handler)), *this; }

    QString value() const override { return chosen().key; }
    option chosen() const;
    int count() const { return model()->rowCount(); }
    /// Chooses an entry as the user would, change handlers included.
    void choose_first() { setCurrentIndex(model()->index(0, 0)); }

    QSize sizeHint() const override;

private:
    class entries_model;

    void show_value(const QString& key) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    entries_model* entries_;
    handlers<> activated_;
    int lines_ = 14;
};

/// A row or a column of radio buttons.
class option_group : public field<option_group, QWidget, QString> {
public:
    explicit option_group(const options& entries, Qt::Orientation direction = Qt::Horizontal);

    QString value() const override { return entries_.value(buttons_.checkedId()).key; }

private:
    void show_value(const QString& key) override;

    options entries_;
    QButtonGroup buttons_;
};

} // namespace morvel
