.class private auto ansi Acc1
       extends Other
{
} // end of class Acc1
.class private auto ansi Acc2
{
} // end of class Acc2
.class public Ext1
       extends Base
{
} // end of class Ext1
.class public Ext2
       extends Other
{
} // end of class Ext2
.class public Ext3
       extends Other
{
} // end of class Ext3
.class public Ext4
       extends Base
{
} // end of class Ext4
.class public sealed auto ansi Acc3
{
} // end of class Acc3
.class public Ext5
       extends Third
{
} // end of class Ext5
