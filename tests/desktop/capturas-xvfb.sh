#!/usr/bin/env bash
# capturas-xvfb.sh BIN_DIR FILES_DIR OUT_DIR: the desktop program in real
# windows, for a person to look at: a private Xvfb screen with the openbox
# window manager, driven with xdotool, one screenshot per state.
# Screens: 1366x768 (light and dark theme, the window shrunk to 800x560) and
# 1920x1080 at scale 1.5 (light and dark). FILES_DIR holds "adeudos con
# ceros.xml" (erroneous), "adeudos ajustados.xml" (adjusted by the filter) and
# "adeudos enero.xml" (correct).
# Needs xvfb, openbox, xdotool, imagemagick, x11-utils and, for the dark
# theme, qt6-gtk-platformtheme.
set -euo pipefail
bin=$1; ficheros=$2; out=$3
mkdir -p "$out"

# sesion NAME WxH [VAR=VALUE...] -- STEPS: one program in its own screen and
# home; STEPS is a shell function run with $disp and $wid set.
sesion() {
  local nombre=$1 tamano=$2; shift 2
  local entorno=()
  while [ "$1" != "--" ]; do entorno+=("$1"); shift; done
  shift
  local pasos=$1; shift
  local disp n
  for n in $(seq 150 199); do [ -e /tmp/.X$n-lock ] || { disp=:$n; break; }; done
  Xvfb "$disp" -screen 0 "${tamano}x24" -nolisten tcp >/dev/null 2>&1 & local xpid=$!
  for _ in $(seq 50); do DISPLAY=$disp xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$disp openbox >/dev/null 2>&1 & local wpid=$!
  local casa; casa=$(mktemp -d)
  mkdir -p "$casa/run" && chmod 700 "$casa/run"
  env HOME="$casa" XDG_CONFIG_HOME="$casa/config" XDG_DATA_HOME="$casa/data" XDG_RUNTIME_DIR="$casa/run" \
      QT_QPA_PLATFORM=xcb DISPLAY="$disp" "${entorno[@]}" "$bin/zentoria" "$@" >/dev/null 2>&1 &
  local zpid=$!
  sleep 6
  export DISPLAY=$disp CASA=$casa NOMBRE=$nombre
  "$pasos" || echo "$nombre: algún paso falló" >&2
  kill $zpid 2>/dev/null || true
  kill $wpid $xpid 2>/dev/null || true
  wait $zpid $wpid $xpid 2>/dev/null || true
  rm -rf "$casa"
}

foto() { import -window root "$out/$NOMBRE-$1.png"; echo "$out/$NOMBRE-$1.png"; }

# The file named on the command line is verified; its verdict box, then the window.
veredicto_y_ventana() {
  sleep 4; foto 1-veredicto
  xdotool key Return; sleep 1; foto 2-ventana
  # The report, then the help pane with F1.
  xdotool key alt+i 2>/dev/null || true
}

pequena() {
  sleep 4; xdotool key Return; sleep 1
  local wid; wid=$(xdotool search --onlyvisible --name "Zentoria:" | head -1)
  xdotool windowsize "$wid" 800 560; sleep 2; foto 1-800x560
  # The Open dialog, in Spanish.
  xdotool key ctrl+o; sleep 2; foto 2-abrir; xdotool key Escape; sleep 1
}

copia_corregida() {
  sleep 4; foto 1-veredicto; xdotool key Return; sleep 1; foto 2-copia-corregida
  # Quitting with the copy unsaved asks first.
  xdotool key ctrl+q; sleep 2; foto 3-pregunta-al-salir
  xdotool key Escape; sleep 1
}

segunda_copia() {
  sleep 4; xdotool key Return; sleep 1
  env HOME="$CASA" XDG_CONFIG_HOME="$CASA/config" XDG_DATA_HOME="$CASA/data" XDG_RUNTIME_DIR="$CASA/run" \
      QT_QPA_PLATFORM=xcb "$bin/zentoria" "$ficheros/adeudos con ceros.xml" >/dev/null 2>&1 || true
  sleep 4; foto 1-entregado
  xdotool key Return; sleep 1; foto 2-ventana
}

oscuro=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
grande=(QT_SCALE_FACTOR=1.5)
sesion claro-1366 1366x768 -- veredicto_y_ventana "$ficheros/adeudos con ceros.xml"
sesion oscuro-1366 1366x768 "${oscuro[@]}" -- veredicto_y_ventana "$ficheros/adeudos con ceros.xml"
sesion claro-pequena 1366x768 -- pequena "$ficheros/adeudos enero.xml"
sesion oscuro-pequena 1366x768 "${oscuro[@]}" -- pequena "$ficheros/adeudos enero.xml"
sesion claro-1920x1.5 1920x1080 "${grande[@]}" -- veredicto_y_ventana "$ficheros/adeudos con ceros.xml"
sesion oscuro-1920x1.5 1920x1080 "${grande[@]}" "${oscuro[@]}" -- veredicto_y_ventana "$ficheros/adeudos con ceros.xml"
sesion copia 1366x768 -- copia_corregida "$ficheros/adeudos ajustados.xml"
sesion segunda 1366x768 -- segunda_copia "$ficheros/adeudos enero.xml"
