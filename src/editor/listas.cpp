#include "listas.h"

#include "model/vetor35.h"
#include "textos/vocabulario.h"

#include <memory>

namespace listas {
namespace {

QStringList numerosDasEntradas()
{
    QStringList lista;
    for (int n : indices35())
        lista << QString::number(n);
    return lista;
}

} // namespace

const ListaFixa &entradas()
{
    static const ListaFixa lista(numerosDasEntradas());
    return lista;
}

const ListaFixa &modos()
{
    static const ListaFixa lista(textos::vocabulario::modos());
    return lista;
}

const ListaFixa &tiposEntrada()
{
    static const ListaFixa lista(textos::vocabulario::tiposEntrada());
    return lista;
}

const ListaFixa &placas()
{
    static const ListaFixa lista(textos::vocabulario::placas());
    return lista;
}

const ListaFixa &horas()
{
    static const ListaFixa lista(textos::vocabulario::horas());
    return lista;
}

const ListaFixa &minutosAte59()
{
    static const ListaFixa lista(textos::vocabulario::minutosAte59());
    return lista;
}

const ListaFixa &minutosAte45()
{
    static const ListaFixa lista(textos::vocabulario::minutosAte45());
    return lista;
}

const ListaFixa &segundos()
{
    // The same texts as the minutes up to 59, when the vocabulary says so: one list.
    static const std::unique_ptr<const ListaFixa> propria =
        textos::vocabulario::segundos() == minutosAte59().itens() ? nullptr : std::make_unique<const ListaFixa>(textos::vocabulario::segundos());
    return propria ? *propria : minutosAte59();
}

const ListaFixa &acoes()
{
    static const ListaFixa lista(textos::vocabulario::acoes());
    return lista;
}

const ListaFixa &modulos()
{
    static const ListaFixa lista(textos::vocabulario::modulos());
    return lista;
}

const ListaFixa &soNP()
{
    static const ListaFixa lista({textos::vocabulario::naoProgramado()});
    return lista;
}

const ListaFixa &valores(const QString &modulo)
{
    static const ListaFixa ligaDesliga(textos::vocabulario::ligaDesliga());
    static const ListaFixa percentuais(textos::vocabulario::percentuais());
    // The core decides which list a type gets; the answer is kept per type text,
    // since a refresh asks it for 35 outputs.
    static QHash<QString, const ListaFixa *> porModulo;
    if (const ListaFixa *lista = porModulo.value(modulo))
        return *lista;
    if (porModulo.size() > 64)
        porModulo.clear();
    const ListaFixa *lista = textos::vocabulario::valores(modulo) == ligaDesliga.itens() ? &ligaDesliga : &percentuais;
    porModulo.insert(modulo, lista);
    return *lista;
}

const ListaFixa &portasCom()
{
    static const ListaFixa lista(textos::vocabulario::portasCom());
    return lista;
}

const ListaFixa &vazia()
{
    static const ListaFixa lista({});
    return lista;
}

} // namespace listas
