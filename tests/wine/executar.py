#!/usr/bin/env python3
"""Runs a Windows test program under Wine, as CTest's emulator for a cross-built tree.

    executar.py --qt PASTA_BIN_DO_QT [--] PROGRAMA.exe ARGUMENTOS...

- The Qt DLLs and the MinGW runtime are found in PASTA_BIN_DO_QT (WINEPATH), the
  plugins beside it (QT_PLUGIN_PATH); Wine hands Windows programs no QT_* variable,
  so each one travels as WINEQT_*: windows offscreen, QtTest's output on stderr, the
  fonts of the build machine.
- A pair of serial ports joined as by a null-modem cable: two pseudo-terminals whose
  slaves become COMn and COMn+1 (n from 20 up, the first pair free in the prefix's
  dosdevices), with what is written to one copied to the other. The program learns
  them from OMBRIX_PORTA_TESTE (the port under test) and OMBRIX_PORTA_TESTE_PAR (its
  far end, where a test reads what was sent).
- One wineserver for the prefix, kept running, so that no program pays for starting
  it and none gets its dump on stderr at the end.
- The program's output passes through this process. The first program after the
  server starts also starts Wine's services, which stay with the server and inherit
  the program's output: CTest's own pipes would then stay open, and the test would
  wait for its timeout after the program ended.
The exit status is the program's.
"""
import os
import pty
import select
import subprocess
import sys
import threading
import tty

PRIMEIRA_PORTA = 20
ULTIMA_PORTA = 250


def prefixo():
    return os.environ.get('WINEPREFIX') or os.path.expanduser('~/.wine')


def caminho_windows(caminho):
    return 'Z:' + os.path.abspath(caminho).replace('/', '\\')


def pasta_de_fontes():
    for pasta in ('/usr/share/fonts/truetype/liberation2', '/usr/share/fonts/truetype/liberation',
                  '/usr/share/fonts/truetype/dejavu'):
        if os.path.isdir(pasta):
            return pasta
    return None


def servidor_permanente(ambiente):
    # -p: stays until `wineserver -k`; a second one for the same prefix just exits.
    subprocess.Popen(['wineserver', '-p'], env=ambiente, stdin=subprocess.DEVNULL,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


class ParDePortas:
    """Two pseudo-terminals in raw mode, mapped to COMn and COMn+1, joined."""

    def __init__(self):
        self.mestres = []
        self.escravos = []
        self.ligacoes = []
        for _ in range(2):
            m, s = pty.openpty()
            tty.setraw(s)
            self.mestres.append(m)
            self.escravos.append(s)
        dosdevices = os.path.join(prefixo(), 'dosdevices')
        os.makedirs(dosdevices, exist_ok=True)
        # A symbolic link is created whole or not at all: the first pair whose two
        # names are free is this run's, whatever other runs do at the same time.
        for n in range(PRIMEIRA_PORTA, ULTIMA_PORTA, 2):
            feitas = []
            try:
                for i in range(2):
                    ligacao = os.path.join(dosdevices, f'com{n + i}')
                    os.symlink(os.ttyname(self.escravos[i]), ligacao)
                    feitas.append(ligacao)
            except FileExistsError:
                for ligacao in feitas:
                    os.remove(ligacao)
                continue
            self.ligacoes = feitas
            self.nomes = [f'COM{n}', f'COM{n + 1}']
            break
        else:
            raise RuntimeError('nenhum par de portas COM livre em ' + dosdevices)
        self.parar = False
        self.fio = threading.Thread(target=self.copiar, daemon=True)
        self.fio.start()

    def copiar(self):
        # What one end's program wrote waits here until the other end takes it, so
        # that a side that reads nothing never holds up the other.
        a, b = self.mestres
        outro = {a: b, b: a}
        pendente = {a: bytearray(), b: bytearray()}  # to be written to the key
        for m in self.mestres:
            os.set_blocking(m, False)
        while not self.parar:
            escrever = [m for m in self.mestres if pendente[m]]
            prontos, livres, _ = select.select(self.mestres, escrever, [], 0.05)
            for m in prontos:
                try:
                    pendente[outro[m]] += os.read(m, 65536)
                except (BlockingIOError, OSError):
                    pass
            for m in livres:
                try:
                    del pendente[m][:os.write(m, pendente[m])]
                except (BlockingIOError, OSError):
                    pass

    def fechar(self):
        self.parar = True
        self.fio.join()
        for ligacao in self.ligacoes:
            os.remove(ligacao)
        for d in self.mestres + self.escravos:
            os.close(d)


def executar(comando, ambiente):
    # Copies the output until the program has ended and what it wrote before is read;
    # a service holding the pipes does not keep this process waiting for their end.
    processo = subprocess.Popen(comando, env=ambiente, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    destinos = {processo.stdout.fileno(): sys.stdout.buffer, processo.stderr.fileno(): sys.stderr.buffer}
    abertos = set(destinos)
    while abertos:
        terminou = processo.poll() is not None
        prontos, _, _ = select.select(list(abertos), [], [], 0.05)
        for fd in prontos:
            dados = os.read(fd, 65536)
            if dados:
                destinos[fd].write(dados)
                destinos[fd].flush()
            else:
                abertos.discard(fd)
        if terminou and not prontos:
            break
    processo.stdout.close()
    processo.stderr.close()
    return processo.wait()


def main():
    argumentos = sys.argv[1:]
    if len(argumentos) < 3 or argumentos[0] != '--qt':
        sys.exit(__doc__)
    qt = os.path.abspath(argumentos[1])
    programa = argumentos[3:] if argumentos[2] == '--' else argumentos[2:]

    ambiente = dict(os.environ)
    ambiente.setdefault('WINEDEBUG', '-all')
    caminhos = [caminho_windows(qt)]
    if ambiente.get('WINEPATH'):
        caminhos.append(ambiente['WINEPATH'])
    ambiente['WINEPATH'] = ';'.join(caminhos)
    ambiente['WINEQT_PLUGIN_PATH'] = caminho_windows(os.path.join(qt, '..', 'plugins'))
    ambiente['WINEQT_QPA_PLATFORM'] = ambiente.get('QT_QPA_PLATFORM', 'offscreen')
    ambiente['WINEQT_FORCE_STDERR_LOGGING'] = '1'
    fontes = pasta_de_fontes()
    if fontes:
        ambiente['WINEQT_QPA_FONTDIR'] = caminho_windows(fontes)
    servidor_permanente(ambiente)

    par = ParDePortas()
    ambiente['OMBRIX_PORTA_TESTE'], ambiente['OMBRIX_PORTA_TESTE_PAR'] = par.nomes
    try:
        status = executar(['wine'] + programa, ambiente)
    finally:
        par.fechar()
    return status


if __name__ == '__main__':
    sys.exit(main())
