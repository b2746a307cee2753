#pragma once

#include <QPointF>
#include <QStringList>
#include <random>

class Journey;

/// Uses the application at random, without waiting for anything to end. The same seed gives the same choices.
class Monkey {
public:
    /// `photos` are the paths that it hands over, usable or not.
    Monkey(Journey& journey, unsigned seed, QStringList photos);

    /// One event, and a pause of any length after it.
    void act();
    /// What it did last, oldest first.
    QString recentActs() const { return m_log.join('\n'); }

private:
    void tapControl();
    void tapAnywhere();
    void drag();
    void dragAcrossBackKey();
    void pinch();
    void type();
    void back();
    void handOver();
    void changeFaults();

    int below(qsizetype limit);
    QPointF anyPoint();
    QPointF anyControl();
    bool isOffLimits(QPointF point) const;
    void note(const QString& act);

    Journey& m_journey;
    std::mt19937 m_random;
    QStringList m_photos;
    QStringList m_log;
};
