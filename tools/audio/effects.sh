# shellcheck shell=bash
# The sound effects. "sound NAME" mixes the layers that follow it; "render" explains the kinds of layer.

# Gestures that several sounds share.
whoosh() { noise "$1" pinknoise band "$2" "$2" fade h "$(part "$1" 0.45)" "$1" "$(part "$1" 0.55)" "${@:3}"; }
thud() { tone "$1" sine "$2" fade q 0.002 "$1" "$(part "$1" 0.95)" "${@:3}"; }
crack() { noise "$1" whitenoise band "$2" "$2" fade l 0.001 "$1" "$(part "$1" 0.98)" "${@:3}"; }
boom() {
    noise "$1" brownnoise lowpass "$2" overdrive 12 fade t 0.004 "$1" "$(part "$1" 0.97)" fade t 0 "$1" "$(part "$1" 0.97)" "${@:3}"
    thud "$(part "$1" 0.45)" 120/38 "${@:3}"
}
clang() { for partial in 1 1.51 2.37; do tone 0.45 sine "$(part "$1" $partial)" fade l 0.001 0.45 0.44 gain -9 "${@:2}"; done; }
flames() { noise "$1" pinknoise lowpass 1600 tremolo 19 55 fade h "$(part "$1" 0.2)" "$1" "$(part "$1" 0.7)" "${@:2}"; }
growl() { tone "$1" sawtooth "$2" tremolo 31 70 overdrive 14 lowpass 1100 fade h 0.07 "$1" "$(part "$1" 0.6)" "${@:3}"; }
zap() { tone "$1" sawtooth "$2" tremolo 57 90 overdrive 18 highpass 300 fade t 0.002 "$1" "$(part "$1" 0.9)" gain -8 "${@:3}"; }
twang() { tone 0.25 pluck "$1" lowpass 2200 fade t 0 0.25 0.2 "${@:2}"; }

# General MIDI programs.
celesta=8 glockenspiel=9 music_box=10 marimba=12 xylophone=13 bells=14 cello=42 tremolo=44 pizzicato=45 harp=46
timpani=47 strings=48 choir=52 trumpet=56 trombone=57 horn=60 brass=61 oboe=68 flute=73 pan_flute=75 koto=107
woodblock=115 taiko=116

# Interface
sound click; notes $woodblock 'c2'; notes $marimba 'g2'
sound click-soft; notes $marimba "c'2"
sound click-double; notes $marimba "gc'"
sound error; notes $marimba '[E,F,]2[C,^C,]3'
sound buy; notes $glockenspiel "gc'e'4"; clang 2600
sound coins; notes $glockenspiel "b/e'3"; clang 3100; clang 3700 delay 0.07; clang 3400 delay 0.15
sound diamond; notes $celesta "e/g/b/e'/g'4"
sound gate; boom 0.9 420; crack 0.12 900; clang 310 gain -5

# The course of a battle
sound battle-start; notes $trumpet 'DDA2z Ad8'; notes $horn 'A,A,D2z D^F8'; notes $timpani 'D,2z2A,,A,,D,8'
sound wave; notes $horn 'D,3A,7'; notes $taiko 'C,3C,5'
sound last-wave; notes $trombone '[D,,D,]4[_E,,_E,]4[D,,^G,]10'; notes $taiko 'C,4C,2C,2C,8'; notes $tremolo '[d_e]18'
sound upgrade; notes $brass '[CE]2[EG]2[Gc]8'; notes $harp "CEGcegc'6"; crack 0.08 700; crack 0.08 800 delay 0.14
sound victory
notes $trumpet 'z4 AAAd3A2 d2^f2a4 g2e2 ^f12'; notes $horn 'z4 ^FFFF3F2 F2A2d4 B2^c2 [Ad]12'
notes $timpani 'z4 A,,A,,A,,D,5 z4D,4 G,,2A,,2 D,12'; notes $harp "z24 D^FAd^fad'6"
sound defeat; notes $horn 'A4F4 E4^C4 D14'; notes $strings '[D,F,]8 [A,,G,]8 [D,,D,F,]14'; notes $timpani 'D,8A,,8D,,8'
sound collapse; boom 2.2 600; boom 1.4 900 delay 0.35; crack 0.5 1200 delay 0.2; crack 0.6 800 delay 0.8

# Blows
sound blow-1; whoosh 0.09 1800 gain -6; thud 0.12 190/70 delay 0.04; crack 0.1 1500 delay 0.04
sound blow-2; whoosh 0.09 2400 gain -6; clang 1250 delay 0.04; crack 0.07 3000 delay 0.04
sound blow-3; thud 0.14 150/55; crack 0.13 800
sound blow-4; crack 0.08 2200; clang 880 gain -3; thud 0.1 210/90
sound fall-1; tone 0.2 triangle 420/130 fade q 0.005 0.2 0.16 gain -4; whoosh 0.3 600; thud 0.15 110/50 delay 0.12
sound fall-2; tone 0.16 triangle 560/190 fade q 0.005 0.16 0.12 gain -4; whoosh 0.26 900; thud 0.15 130/55 delay 0.1
sound wall-1; thud 0.22 110/48; crack 0.28 600
sound wall-2; thud 0.2 130/55; crack 0.22 950; crack 0.14 1500 gain -8 delay 0.09
sound arrow; twang 165; whoosh 0.2 3200 delay 0.02
sound fire-flight; flames 0.6; tone 0.55 sine 1300/480 fade h 0.1 0.55 0.3 gain -18
sound fire-burst; boom 0.9 1100; flames 0.7 gain -6

# 90001, the knight
sound 90001-voice; notes $trumpet 'GGc2e6'; notes $horn 'EEG2c6'
sound 90001-1; whoosh 0.18 1500; clang 620 delay 0.12; boom 0.5 700 delay 0.12
sound 90001-2; notes $brass '[CG]2[Gc]7'; notes $celesta "cegc'5"
sound 90001-3; whoosh 0.25 2000; boom 1 900 delay 0.15; notes $bells 'z2c6'
sound 90001-4; notes $choir '[CEGc]12'; notes $harp "CEGcegc'e'4"
sound 90001-dead; notes $horn 'c3G3_E8'; thud 0.3 110/45
# 90002, the ranger
sound 90002-voice; notes $flute "egae'6"
sound 90002-1; twang 196; twang 220 delay 0.08; twang 247 delay 0.16; whoosh 0.45 3400
sound 90002-2; notes $pan_flute 'ABea6'; whoosh 0.7 1300
sound 90002-3; twang 110; whoosh 0.7 2200; tone 0.5 sine 700/2100 fade h 0.1 0.5 0.3 gain -16
sound 90002-4; notes $harp 'A,EABeab6'; notes $flute 'z4e2a6'
sound 90002-dead; notes $flute 'a3e3c8'; thud 0.25 140/55
# 90003, the storm's champion
sound 90003-voice; notes $trombone 'D,2A,2D6'; notes $taiko 'C,4C,6'
sound 90003-1; whoosh 0.3 700; zap 0.3 900/200 delay 0.15; thud 0.3 140/45 delay 0.15
sound 90003-2; boom 1.1 600; zap 0.4 400/90
sound 90003-3; crack 0.3 3000; zap 0.35 1800/150; boom 1.5 500 delay 0.08
sound 90003-4; zap 0.9 90/700; boom 1.6 700 delay 0.5; notes $trombone '[D,,A,,]5[D,A,]9'
sound 90003-dead; notes $trombone 'D3A,3F,8'; boom 1 300
# 90004, the hunter
sound 90004-voice; notes $cello 'E,2B,2G6'; growl 0.5 80/65 gain -12
sound 90004-1; whoosh 0.14 2800; whoosh 0.14 2200 delay 0.12; crack 0.12 1800 delay 0.2
sound 90004-2; growl 0.4 130/80; crack 0.14 1200 delay 0.25; thud 0.2 160/60 delay 0.25
sound 90004-3; tone 1.3 triangle 330 bend 0,700,0.35 0.35,-400,0.55 tremolo 6 20 lowpass 1500 fade h 0.15 1.3 0.6
sound 90004-4; growl 1.1 70/140; boom 0.8 400 delay 0.4; notes $tremolo '[E,B,]12'
sound 90004-dead; notes $cello 'G3E3B,8'; growl 0.7 110/55 gain -10
# 90005, the sorceress
sound 90005-voice; notes $oboe 'e=f^gb6'; flames 0.7 gain -14
sound 90005-1; flames 0.7; whoosh 0.3 1400; notes $celesta 'e^gb4'
sound 90005-2; flames 1; boom 1.2 900 delay 0.25
sound 90005-dead; notes $oboe 'b3^g3e8'; flames 1 gain -10
# 90006, the tinker
sound 90006-voice; notes $xylophone "cegc'gc'4"; notes $pizzicato 'C2G2c4'
sound 90006-shot; crack 0.11 1700; thud 0.09 420/120
sound 90006-child; crack 0.06 2900; thud 0.06 800/300
sound 90006-boom; boom 0.7 1500; clang 540 gain -6
sound 90006-1; for at in 0 0.07 0.14 0.21; do crack 0.05 2400 delay $at; done; thud 0.25 200/700 delay 0.25
sound 90006-2; notes $music_box "cegc'e'4"; notes $woodblock 'cGcGc2'
sound 90006-3; clang 1700; whoosh 0.25 3000 tremolo 40 80
sound 90006-4; tone 0.6 square 140/900 lowpass 1800 fade h 0.1 0.6 0.1 gain -14; boom 1 1200 delay 0.55
sound 90006-dead; notes $music_box "c'2g3e4c8"; clang 700; clang 460 delay 0.2
# 90007, the dragon's rider
sound 90007-voice; notes $koto 'DFGAd6'; notes $taiko 'z4C,6'
sound 90007-1; whoosh 0.16 2600; boom 0.7 800 delay 0.1; clang 980 delay 0.1
sound 90007-2; whoosh 0.5 1700 tremolo 12 90; clang 1400 delay 0.35
sound 90007-3; notes $koto "DGAdgad'5"; notes $choir '[DAd]12'
sound 90007-4; growl 1.4 150/62; flames 1.3; notes $taiko 'C,3C,3C,6'
sound 90007-breath; flames 0.7; growl 0.45 95/70 gain -10
sound 90007-dead; notes $koto 'd3A3F3D8'; thud 0.3 110/45
