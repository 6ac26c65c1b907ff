
of:  ldar%g.0
     .cu¹stom inst@@@
ance vo. diclass ib]Sy
s