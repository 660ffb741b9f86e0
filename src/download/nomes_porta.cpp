#include "nomes_porta.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

namespace {

constexpr int PortasFixas = 9;

// n of a "COMn" name, or 0.
int numeroCom(const QString &nome)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = com.match(nome);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

QString nomeDoSistema(const QString &nome)
{
#ifdef Q_OS_WIN
    return nome;
#else
    const int n = numeroCom(nome);
    return n > 0 ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : nome;
#endif
}

QStringList portasDisponiveis()
{
    QStringList nomes;
    for (int n = 1; n <= PortasFixas; ++n)
        nomes << QStringLiteral("COM%1").arg(n);
    QStringList fixasNoSistema;
    for (const QString &n : nomes)
        fixasNoSistema << nomeDoSistema(n);
    QStringList outras;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (!fixasNoSistema.contains(info.systemLocation()) && !fixasNoSistema.contains(info.portName()))
            outras << info.portName();
    }
    outras.sort();
    outras.removeDuplicates();
    return nomes + outras;
}
