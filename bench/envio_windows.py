#!/usr/bin/env python3
"""The send benchmark on Linux and on Windows under Wine, side by side.

    envio_windows.py PASTA_LINUX PASTA_WINDOWS PASTA_BIN_DO_QT [RODADAS]

Runs bench_envio of the Linux build (to a pseudo-terminal) and bench_envio.exe of the
Windows build under Wine (to a pair of COM ports mapped to pseudo-terminals, through
tests/wine/executar.py), each checking every byte sent, and prints their figures in
two columns: wall time over the 2555 ms floor of the pauses, the bare loops that show
what the system (and Wine) costs by itself, and the shortest pause.
"""
import os
import re
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
EXECUTAR = os.path.join(AQUI, '..', 'tests', 'wine', 'executar.py')

LINHAS = [
    # (path, figure in bench_envio's output, label)
    ('núcleo', 'parede / 2555 ms', 'envio (núcleo) / 2555 ms'),
    ('janela', 'parede / 2555 ms', '"Enviar" na janela / 2555 ms'),
    ('cli', 'parede / 2555 ms', 'ombrix-cli send / 2555 ms'),
    ('cru', 'parede / 2555 ms', 'envio cru / 2555 ms'),
    ('sono', 'parede / 2555 ms', 'só os sonos de 1 ms / 2555 ms'),
    ('escrita', 'parede (ms)', 'só as escritas, sem sono (ms)'),
    ('núcleo', 'menor pausa (ms)', 'menor pausa do envio (ms)'),
]


def figuras(saida):
    """{(path, figure): (median, 'min–max')} from bench_envio's output."""
    lidas, caminho = {}, None
    for linha in saida.splitlines():
        m = re.match(r'^  (\S+)$', linha)
        if m:
            caminho = m.group(1)
            continue
        m = re.match(r'^    (.+?)\s{2,}(\S+) \[(\S+)\]', linha)
        if m and caminho:
            lidas[(caminho, m.group(1))] = (float(m.group(2).replace('%', '')), m.group(3))
    return lidas


def rodar(comando, nome):
    print('(%s: %s)' % (nome, ' '.join(os.path.basename(c) for c in comando[-3:])), file=sys.stderr)
    r = subprocess.run(comando, stdout=subprocess.PIPE, text=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    if r.returncode != 0:
        sys.exit('%s: bench_envio falhou (status %d)' % (nome, r.returncode))
    return figuras(r.stdout)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    linux, windows, qt = sys.argv[1:4]
    rodadas = sys.argv[4] if len(sys.argv) > 4 else '9'
    lin = rodar([os.path.join(linux, 'bench', 'bench_envio'), rodadas], 'Linux')
    win = rodar([sys.executable, EXECUTAR, '--qt', qt, os.path.abspath(os.path.join(windows, 'bench_envio.exe')),
                 rodadas], 'Windows sob o Wine')

    print('envio de uma imagem cheia, %s rodadas: mediana [mínimo–máximo]' % rodadas)
    print('%-32s %-24s %s' % ('', 'Linux (pseudo-terminal)', 'Windows sob o Wine (COM)'))
    for caminho, figura, rotulo in LINHAS:
        celulas = []
        for lidas in (lin, win):
            v = lidas.get((caminho, figura))
            formato = '%.0f [%s]' if figura == 'parede (ms)' else '%.3f [%s]' if 'pausa' not in figura else '%.4f [%s]'
            celulas.append(formato % v if v else '-')
        print('%-32s %-24s %s' % (rotulo, celulas[0], celulas[1]))
    # What Wine adds by itself: its bare writes and its bare sleeps beside Linux's.
    if ('escrita', 'parede (ms)') in win and ('escrita', 'parede (ms)') in lin:
        por_palavra = (win[('escrita', 'parede (ms)')][0] - lin[('escrita', 'parede (ms)')][0]) / 2560 * 1000
        print('o Wine por si: %.0f us a mais por escrita (sem sono), sonos de 1 ms %.3f contra %.3f do Linux'
              % (por_palavra, win[('sono', 'parede / 2555 ms')][0], lin[('sono', 'parede / 2555 ms')][0]))
    print('metas no Wine: envio (núcleo) até 1,30 do piso; nenhuma pausa abaixo de 1,0 ms')


if __name__ == '__main__':
    main()
