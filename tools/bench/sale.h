#pragma once

#include <QString>

namespace morvel::bench {

/// SUPERVISOR's new register at one of the 20 sites, who is logged in there. Its predecessor is closed.
class open_register {
public:
    explicit open_register(int site);

    const QString& id() const { return id_; }
    /// The worker code of the next in the queue.
    QString next_diner();
    /// Every data call that the point of sale makes from the typed worker code to the collected lunch.
    void sell_lunch();
    void close() const;

private:
    int site_;
    int served_ = 0;
    QString id_;
};

} // namespace morvel::bench
